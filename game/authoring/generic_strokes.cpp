#include "game/authoring/generic_strokes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/authoring/level_measures.h"

namespace inkwall {
namespace {

using engine::Vec2;

// Level units: a dome's radius in world units is 0.8 of its level units.
constexpr float kWorldToLevel = 1 / 0.8f;
constexpr int kArcPoints = 12;

// What a generic stroke is drawn about: a dog, or the span of all of them.
struct Target {
  std::string name;
  Vec2 centre;
  // Half the width to cover, past the dog's (or dogs') own radius.
  float spread;
  float ground;
  // The way from the dog to the threat nearest it, a unit vector.
  Vec2 toThreat;
};

// Where a dog carried out of a portal's exit comes to rest: it falls from the exit onto the
// highest block top under it, or onto the ground. A turned block counts by the box around it.
Vec2 LandingBelow(const LevelLayout& layout, Vec2 exit) {
  float floor = kGroundTop;
  for (const PlacedObject& o : layout.objects) {
    if (o.kind != "Wall" && o.kind != "Ice") continue;
    const float r = o.rotation * std::numbers::pi_v<float> / 180;
    const float c = std::abs(std::cos(r)), s = std::abs(std::sin(r));
    const float halfWidth = c * o.size.x / 2 + s * o.size.y / 2;
    const float top = o.position.y + s * o.size.x / 2 + c * o.size.y / 2;
    if (std::abs(exit.x - o.position.x) <= halfWidth && top <= exit.y) floor = std::max(floor, top);
  }
  return {exit.x, floor + kDogRadius};
}

bool IsThreat(const std::string& kind) {
  static const std::vector<std::string> threats{"Hive",   "Spike",     "Spider",   "Bomb",
                                                "Zapper", "Boulder",   "Box",      "BlackHole",
                                                "Fan",    "PlatformX", "PlatformY"};
  return std::find(threats.begin(), threats.end(), kind) != threats.end();
}

Vec2 TowardNearestThreat(const LevelLayout& layout, Vec2 from) {
  Vec2 way{0, 1};
  float nearest = 1e9f;
  for (const PlacedObject& o : layout.objects) {
    if (!IsThreat(o.kind)) continue;
    const float d = glm::distance(o.position, from);
    if (d > 1e-3f && d < nearest) nearest = d, way = (o.position - from) / d;
  }
  return way;
}

class Strokes {
 public:
  explicit Strokes(std::vector<GenericStroke>& into) : into_(into) {}

  void About(const Target& t) {
    const Vec2 c = t.centre;
    const float g = t.ground + kFootClearance, w = t.spread;
    for (float world : {0.8f, 1.1f, 1.5f}) {
      const float r = world * kWorldToLevel;
      std::vector<Vec2> dome{{c.x - w - r, g}};
      for (int i = 0; i <= kArcPoints; ++i) {
        const float a = std::numbers::pi_v<float> * (1 - static_cast<float>(i) / kArcPoints);
        dome.push_back({c.x + (w + r) * std::cos(a), c.y + r * std::sin(a)});
      }
      dome.push_back({c.x + w + r, g});
      Add("dome", fmt::format("dome {:.1f}", world), t, std::move(dome));
    }
    const float top = c.y + kDogRadius;
    Add("roof", "roof", t, {{c.x - w - 1.6f, g}, {c.x, top + 1.1f + w}, {c.x + w + 1.6f, g}});
    Add("lid", "lid", t, {{c.x - w - 1.4f, top + 0.35f}, {c.x + w + 1.4f, top + 0.35f}});
    for (float s : {-1.f, 1.f}) {
      const char* side = s < 0 ? "left" : "right";
      const float x = c.x + s * (w + 0.9f);
      Add("wall", fmt::format("wall {}", side), t, {{x, g}, {x, g + 2.6f}});
    }
    Add("box", "box", t,
        {{c.x - w - 0.95f, g},
         {c.x - w - 0.95f, top + 0.4f},
         {c.x + w + 0.95f, top + 0.4f},
         {c.x + w + 0.95f, g}});
    for (float s : {-1.f, 1.f}) {
      const char* side = s < 0 ? "left" : "right";
      // Its foot on the ground on one side, leaning over the dogs to past the other.
      Add("lean-to", fmt::format("lean-to from the {}", side), t,
          {{c.x + s * (w + 1.6f), g}, {c.x - s * (w + 0.6f), top + 1.3f + 1.5f * w}});
    }
    // Across the way from the nearest threat, tilted either way off square to it.
    const Vec2 middle = c + t.toThreat * (w + 1.9f);
    for (float tilt : {-25.f, 25.f}) {
      const float a = std::atan2(t.toThreat.y, t.toThreat.x) + (90 + tilt) * std::numbers::pi_v<float> / 180;
      const Vec2 along{std::cos(a), std::sin(a)};
      Add("ramp", fmt::format("ramp tilted {}", tilt < 0 ? "one way" : "the other"), t,
          {middle - along * (1.5f + w), middle + along * (1.5f + w)});
    }
  }

 private:
  void Add(const char* family, const std::string& name, const Target& t, std::vector<Vec2> corners) {
    for (Vec2& p : corners) p = glm::round(p * 1000.f) / 1000.f;
    into_.push_back({family, fmt::format("{} about {}", name, t.name), std::move(corners)});
  }

  std::vector<GenericStroke>& into_;
};

}  // namespace

float GenericStroke::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

const std::vector<std::string>& GenericFamilies() {
  static const std::vector<std::string> families{"dome", "roof", "lid", "wall", "box", "lean-to", "ramp"};
  return families;
}

std::vector<Vec2> DogPlaces(const LevelLayout& layout) {
  std::vector<Vec2> places;
  for (const PlacedObject& o : layout.objects)
    if (o.kind == "Dog" || o.kind == "WalkingDog") places.push_back(o.position);
  for (const PlacedObject& o : layout.objects)
    if (o.kind == "PortalExit") places.push_back(LandingBelow(layout, o.position));
  return places;
}

std::vector<GenericStroke> GenericStrokes(const LevelLayout& layout) {
  const std::vector<Vec2> dogs = DogPlaces(layout);
  std::vector<Target> targets;
  for (size_t i = 0; i < dogs.size(); ++i)
    targets.push_back(
        {fmt::format("dog {}", i), dogs[i], 0, dogs[i].y - kDogRadius, TowardNearestThreat(layout, dogs[i])});
  if (dogs.size() > 1) {
    float left = dogs.front().x, right = left, ground = dogs.front().y, high = ground;
    for (const Vec2& d : dogs) {
      left = std::min(left, d.x), right = std::max(right, d.x);
      ground = std::min(ground, d.y), high = std::max(high, d.y);
    }
    const Vec2 centre{(left + right) / 2, high};
    targets.push_back(
        {"every dog", centre, (right - left) / 2, ground - kDogRadius, TowardNearestThreat(layout, centre)});
  }
  std::vector<GenericStroke> strokes;
  Strokes made(strokes);
  for (const Target& t : targets) made.About(t);
  // A stroke the ink cuts keeps the part drawn first: a player starts it from either end.
  const size_t whole = strokes.size();
  for (size_t i = 0; i < whole; ++i) {
    if (strokes[i].Length() <= layout.ink) continue;
    GenericStroke back = strokes[i];
    std::reverse(back.corners.begin(), back.corners.end());
    back.name += " from its other end";
    strokes.push_back(std::move(back));
  }
  return strokes;
}

}  // namespace inkwall
