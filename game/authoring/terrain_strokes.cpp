/*
 * Proposes strokes from the level's geometry and passes each through one filter, Made, which holds
 * the view, dog clearance and ink rules. Bridges come first: anchor points are gathered at block
 * corners and on the ground, paired, sorted by how near their middle is to a dog, and cut to a
 * fixed number. Trays and shields follow for each hive. The order of the result is the order of
 * these steps, and a level without dogs gives no strokes.
 */
#include "game/authoring/terrain_strokes.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/authoring/generic_strokes.h"
#include "game/authoring/level_measures.h"

namespace inkwall {
namespace {

using engine::Vec2;

// Level units. How far out of a corner a bridge rests; how far a stroke
// keeps from a dog's centre; the part of the view a stroke may be drawn in.
constexpr float kOffCorner = 0.2f;
constexpr float kClearOfDog = 0.62f;
constexpr float kLeft = -4.3f, kRight = 4.3f, kLowest = -4.45f, kHighest = 5.3f;
// The most bridges tried, nearest the dogs first.
constexpr size_t kMostBridges = 160;

// An end a bridge may have. The block index serves to refuse pairs that belong to the same thing.
struct Anchor {
  Vec2 at;
  // The block it is a corner of; -1 on the ground.
  int block;
};

bool InView(Vec2 p) { return p.x >= kLeft && p.x <= kRight && p.y >= kLowest && p.y <= kHighest; }

// Projects p onto the line and clamps to the ends: from (0,0) to (4,0) with p at (6,0), t is
// 24/16, clamped to 1, and the distance is 2. The 1e-6 floor keeps a segment of no length from
// dividing by zero.
float SegmentToPoint(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / std::max(1e-6f, glm::dot(ab, ab)), 0.f, 1.f);
  return glm::distance(a + ab * t, p);
}

bool IsBlock(const PlacedObject& o) { return o.kind == "Wall" || o.kind == "Ice"; }

// Turns the point back by the block's rotation so that a plain box test will do. For a 4 by 1
// block turned 90 degrees, a point 1.5 above the centre becomes local (1.5, 0), which is inside. A
// point right on an edge counts as outside.
bool InsideBlock(const PlacedObject& o, Vec2 p) {
  const float r = -o.rotation * std::numbers::pi_v<float> / 180;
  const Vec2 d = p - o.position;
  const Vec2 local{d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
  return std::abs(local.x) < o.size.x / 2 && std::abs(local.y) < o.size.y / 2;
}

std::vector<Anchor> Anchors(const LevelLayout& layout, const std::vector<Vec2>& dogs) {
  std::vector<Anchor> anchors;
  std::vector<float> groundXs;
  for (size_t i = 0; i < layout.objects.size(); ++i) {
    const PlacedObject& o = layout.objects[i];
    if (!IsBlock(o)) continue;
    const float r = o.rotation * std::numbers::pi_v<float> / 180;
    const Vec2 ax{std::cos(r), std::sin(r)}, ay{-std::sin(r), std::cos(r)};
    for (float sx : {-1.f, 1.f})
      for (float sy : {-1.f, 1.f}) {
        // This diagonal has length √2, so dividing by √2 below moves the corner out by exactly
        // kOffCorner. An upright 2 by 1 block at the origin gets its top right anchor at about
        // (1.14, 0.64).
        const Vec2 out = ax * sx + ay * sy;
        const Vec2 corner = o.position + ax * (sx * o.size.x / 2) + ay * (sy * o.size.y / 2) +
                            out * (kOffCorner / std::numbers::sqrt2_v<float>);
        if (InView(corner) && corner.y > kGroundTop) anchors.push_back({corner, static_cast<int>(i)});
        // Ground places are noted even for a corner that is itself refused, since the ground near
        // it may still be in view.
        for (float out : {0.35f, 0.9f, 1.5f}) groundXs.push_back(corner.x + sx * out);
      }
  }
  for (const Vec2& dog : dogs)
    for (float off : {-2.8f, -2.0f, -1.2f, 1.2f, 2.0f, 2.8f}) groundXs.push_back(dog.x + off);
  for (float x : groundXs) {
    const Vec2 p{x, kGroundTop + 0.05f};
    const bool covered = std::any_of(layout.objects.begin(), layout.objects.end(),
                                     [&](const PlacedObject& o) { return IsBlock(o) && InsideBlock(o, p); });
    // All ground points share -1, so the same-block test on pairs also rules out a bridge from
    // ground to ground.
    if (InView(p) && !covered) anchors.push_back({p, -1});
  }
  return anchors;
}

// Collects the strokes that pass every rule and silently drops the rest, so callers can offer
// shapes without checking them. It keeps a reference to the dogs, which must outlive it.
class Made {
 public:
  Made(float ink, const std::vector<Vec2>& dogs) : ink_(ink), dogs_(dogs) {}

  void Add(const char* family, const std::string& around, std::vector<Vec2> corners) {
    for (Vec2& p : corners) {
      if (!InView(p)) return;
      // Rounded before clearance and length are measured, so the checks apply to the very points
      // that are returned.
      p = glm::round(p * 1000.f) / 1000.f;
    }
    for (size_t i = 1; i < corners.size(); ++i)
      for (const Vec2& dog : dogs_)
        if (SegmentToPoint(corners[i - 1], corners[i], dog) < kClearOfDog) return;
    CandidateStroke stroke{family, around, std::move(corners)};
    if (stroke.Length() <= ink_) strokes.push_back(std::move(stroke));
  }

  std::vector<CandidateStroke> strokes;

 private:
  float ink_;
  const std::vector<Vec2>& dogs_;
};

}  // namespace

std::vector<CandidateStroke> TerrainStrokes(const LevelLayout& layout, float ink) {
  const std::vector<Vec2> dogs = DogPlaces(layout);
  Made made(ink, dogs);
  if (dogs.empty()) return {};
  const auto nearestDog = [&](Vec2 p) {
    float nearest = 1e9f;
    for (const Vec2& d : dogs) nearest = std::min(nearest, glm::distance(d, p));
    return nearest;
  };

  // Bridges between corners of two blocks, or of a block and the ground, that pass through no
  // block: nearest the dogs first.
  const std::vector<Anchor> anchors = Anchors(layout, dogs);
  std::vector<std::pair<float, std::pair<Vec2, Vec2>>> bridges;
  for (size_t i = 0; i < anchors.size(); ++i)
    for (size_t j = i + 1; j < anchors.size(); ++j) {
      const Anchor &a = anchors[i], &b = anchors[j];
      if (a.block == b.block) continue;
      // Pairs closer than 0.9 are dropped, as are those longer than the ink or 6.5, whichever is
      // less.
      const float length = glm::distance(a.at, b.at);
      if (length < 0.9f || length > std::min(ink, 6.5f)) continue;
      bool through = false;
      for (float t : {0.25f, 0.5f, 0.75f})
        for (const PlacedObject& o : layout.objects)
          through = through || (IsBlock(o) && InsideBlock(o, a.at + (b.at - a.at) * t));
      if (!through) bridges.push_back({nearestDog((a.at + b.at) / 2.f), {a.at, b.at}});
    }
  // Compares distances only: the points in the pair have no less-than for a default sort to use.
  std::sort(bridges.begin(), bridges.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  // The cut comes before Made's checks, so a bridge refused there is not replaced by one farther
  // away.
  bridges.resize(std::min(bridges.size(), kMostBridges));
  for (const auto& [near, ends] : bridges)
    made.Add("bridge", "the level's blocks", {ends.first, ends.second});

  std::vector<Vec2> hives;
  for (const PlacedObject& o : layout.objects)
    if (o.kind == "Hive") hives.push_back(o.position);
  for (size_t h = 0; h < hives.size(); ++h) {
    const Vec2 hive = hives[h];
    const std::string around = fmt::format("hive {}", h);
    // A tray under the hive, or a flat line under it, to keep the bees in.
    for (float half : {1.6f, 2.0f})
      for (float below : {1.7f, 2.2f}) {
        // An open box whose walls start 0.2 below the hive's centre. The smallest takes 1.5 + 3.2
        // + 1.5 = 6.2 units of ink; with less, only the flat line can remain.
        made.Add("tray", around,
                 {{hive.x - half, hive.y - 0.2f},
                  {hive.x - half, hive.y - below},
                  {hive.x + half, hive.y - below},
                  {hive.x + half, hive.y - 0.2f}});
        made.Add("tray", around, {{hive.x - half, hive.y - below}, {hive.x + half, hive.y - below}});
      }
    // Across the way from the hive to each dog, square to it.
    for (size_t d = 0; d < dogs.size(); ++d) {
      const Vec2 way = hive - dogs[d];
      const float apart = glm::length(way);
      // Leaves no room for a shield, and also keeps the division below away from zero.
      if (apart < 1.5f) continue;
      const Vec2 u = way / apart, across{-u.y, u.x};
      for (float at : {0.35f, 0.6f})
        for (float length : {2.0f, 3.2f}) {
          // Measured from the dog, with the distance capped at 4: a hive 6 away gives shields 1.4
          // and 2.4 from the dog. At 1.5 away the nearer one would be 0.525 from the dog, which
          // Made refuses.
          const Vec2 middle = dogs[d] + u * (at * std::min(apart, 4.f));
          made.Add("shield", fmt::format("dog {} from hive {}", d, h),
                   {middle - across * (length / 2), middle + across * (length / 2)});
        }
    }
  }
  // The strokes are a member of a local object, so without the move they would be copied.
  return std::move(made.strokes);
}

}  // namespace inkwall
