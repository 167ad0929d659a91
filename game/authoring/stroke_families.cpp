#include "game/authoring/stroke_families.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

#include "game/authoring/level_measures.h"

namespace inkwall {
namespace {

using engine::Vec2;

// Points along curves, so that a corner is a finger's few steps from the next.
constexpr int kCurvePoints = 12;

Vec2 OnEllipse(Vec2 centre, float rx, float ry, float degrees) {
  const float a = degrees * std::numbers::pi_v<float> / 180;
  return centre + Vec2{rx * std::cos(a), ry * std::sin(a)};
}

// From `from` degrees to `to` degrees (anticlockwise when to > from).
std::vector<Vec2> Curve(Vec2 centre, float rx, float ry, float from, float to) {
  std::vector<Vec2> points;
  for (int i = 0; i <= kCurvePoints; ++i)
    points.push_back(OnEllipse(centre, rx, ry, from + (to - from) * static_cast<float>(i) / kCurvePoints));
  return points;
}

struct Target {
  std::string name;
  Vec2 centre;
  // Half the width the stroke must span: the dog, or the dogs of a pair.
  float halfSpan;
  // Where the dogs stand.
  float ground;
};

void Add(std::vector<CandidateStroke>& into, float ink, const char* family, const Target& t,
         std::vector<Vec2> corners) {
  // Kept as a level file keeps a hint, so that the hint written plays as the stroke tried.
  for (Vec2& p : corners) p = glm::round(p * 1000.f) / 1000.f;
  CandidateStroke stroke{family, t.name, std::move(corners)};
  if (stroke.Length() <= ink) into.push_back(std::move(stroke));
}

void Domes(std::vector<CandidateStroke>& into, float ink, const Target& t) {
  // Legs straight down to the ground under a half ellipse over the dog.
  for (float gap : {0.25f, 0.45f, 0.75f, 1.1f})
    for (float tall : {0.2f, 0.5f, 0.9f}) {
      const float rx = t.halfSpan + gap;
      const float legTop = t.centre.y;
      const float ry = (t.centre.y + kDogRadius + tall) - legTop;
      std::vector<Vec2> corners{{t.centre.x - rx, t.ground + kFootClearance}};
      for (const Vec2& p : Curve({t.centre.x, legTop}, rx, ry, 180, 0)) corners.push_back(p);
      corners.push_back({t.centre.x + rx, t.ground + kFootClearance});
      Add(into, ink, "dome", t, std::move(corners));
    }
}

void Arcs(std::vector<CandidateStroke>& into, float ink, const Target& t) {
  // Circular arcs about the dog that do not reach the ground; they fall onto it and around.
  for (float radius : {0.95f, 1.25f, 1.6f, 2.1f})
    for (float span : {120.f, 170.f, 220.f})
      for (float rise : {0.f, 0.6f}) {
        const float r = t.halfSpan - kDogRadius + radius;
        Add(into, ink, "arc", t,
            Curve({t.centre.x, t.centre.y + rise}, r, radius, 90 + span / 2, 90 - span / 2));
      }
}

void Walls(std::vector<CandidateStroke>& into, float ink, const Target& t) {
  for (float side : {-1.f, 1.f})
    for (float gap : {0.35f, 0.7f, 1.1f})
      for (float height : {1.4f, 2.4f, 3.6f})
        for (float lean : {0.f, 0.4f}) {
          const float x = t.centre.x + side * (t.halfSpan + gap);
          Add(into, ink, "wall", t,
              {{x, t.ground + kFootClearance}, {x - side * lean, t.ground + kFootClearance + height}});
        }
}

void Ramps(std::vector<CandidateStroke>& into, float ink, const Target& t) {
  for (float side : {-1.f, 1.f})
    for (float half : {0.9f, 1.4f, 2.1f})
      for (float above : {0.9f, 1.6f, 2.6f}) {
        const float top = t.centre.y + kDogRadius + above;
        const float w = t.halfSpan + half;
        Add(into, ink, "ramp", t, {{t.centre.x - side * w, top + 1.1f}, {t.centre.x + side * w, top - 0.2f}});
      }
}

void Lids(std::vector<CandidateStroke>& into, float ink, const Target& t) {
  for (float half : {0.8f, 1.3f, 2.0f, 2.8f})
    for (float above : {0.35f, 0.9f, 1.7f, 2.8f}) {
      const float y = t.centre.y + kDogRadius + above;
      const float w = t.halfSpan + half - kDogRadius;
      Add(into, ink, "lid", t, {{t.centre.x - w, y}, {t.centre.x + w, y}});
    }
}

void Cups(std::vector<CandidateStroke>& into, float ink, const Target& t) {
  // A bowl under the dog for one that falls, and a bowl around it rising from its feet.
  for (float half : {0.9f, 1.3f, 1.8f})
    for (float below : {0.3f, 1.2f, 2.4f})
      for (float rim : {0.4f, 1.2f}) {
        const float w = t.halfSpan - kDogRadius + half;
        const float bottom = t.centre.y - kDogRadius - below;
        Add(into, ink, "cup", t,
            {{t.centre.x - w, bottom + below + rim},
             {t.centre.x - w * 0.7f, bottom},
             {t.centre.x + w * 0.7f, bottom},
             {t.centre.x + w, bottom + below + rim}});
      }
}

}  // namespace

float CandidateStroke::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

const std::vector<std::string>& StrokeFamilies() {
  static const std::vector<std::string> families{"dome", "arc",    "wall", "ramp",   "lid",
                                                 "cup",  "bridge", "tray", "shield", "generic"};
  return families;
}

std::vector<CandidateStroke> CandidateStrokes(const std::vector<Vec2>& dogs, float ink) {
  std::vector<Target> targets;
  for (size_t i = 0; i < dogs.size(); ++i)
    for (float beside : {0.f, -0.45f, 0.45f})
      targets.push_back({fmt::format("dog {}", i) + (beside == 0  ? ""
                                                     : beside < 0 ? " (left)"
                                                                  : " (right)"),
                         dogs[i] + Vec2{beside, 0}, kDogRadius, dogs[i].y - kDogRadius});
  for (size_t i = 0; i < dogs.size(); ++i)
    for (size_t j = i + 1; j < dogs.size(); ++j) {
      const Vec2 a = dogs[i], b = dogs[j];
      targets.push_back({fmt::format("dogs {} and {}", i, j), (a + b) / 2.f,
                         std::abs(a.x - b.x) / 2 + kDogRadius, std::min(a.y, b.y) - kDogRadius});
    }
  std::vector<CandidateStroke> candidates;
  for (const Target& t : targets) {
    Domes(candidates, ink, t);
    Arcs(candidates, ink, t);
    Walls(candidates, ink, t);
    Ramps(candidates, ink, t);
    Lids(candidates, ink, t);
    Cups(candidates, ink, t);
  }
  return candidates;
}

}  // namespace inkwall
