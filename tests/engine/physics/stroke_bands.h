// Bands shaped like players' strokes, for the splitter's tests and the physics benchmark:
// the two sides of a centreline at a half width, as the stroke code pairs them.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/vec.h"

namespace engine::testing {

struct Band {
  std::vector<Vec2> left, right;
};

// Each point's sides lie along the normal of the line through its neighbours; at a turn
// tighter than the half width the inner side folds back across itself.
inline Band BandAround(const std::vector<Vec2>& centre, float halfWidth) {
  Band band;
  const size_t n = centre.size();
  for (size_t i = 0; i < n; ++i) {
    const Vec2 d = centre[i + 1 < n ? i + 1 : i] - centre[i > 0 ? i - 1 : i];
    const Vec2 normal = glm::normalize(Vec2{-d.y, d.x});
    band.left.push_back(centre[i] + normal * halfWidth);
    band.right.push_back(centre[i] - normal * halfWidth);
  }
  return band;
}

// Points every `spacing` along a polyline through `corners`.
inline std::vector<Vec2> Sample(const std::vector<Vec2>& corners, float spacing) {
  std::vector<Vec2> points{corners.front()};
  for (size_t i = 1; i < corners.size(); ++i) {
    const Vec2 from = corners[i - 1], to = corners[i];
    const int steps = std::max(1, static_cast<int>(std::round(glm::length(to - from) / spacing)));
    for (int s = 1; s <= steps; ++s) points.push_back(from + (to - from) * (static_cast<float>(s) / steps));
  }
  return points;
}

// A line that runs right, turns on a small half circle and runs back just above itself.
inline std::vector<Vec2> Hairpin(float length = 1.0f, float turnRadius = 0.05f, float spacing = 0.02f) {
  std::vector<Vec2> line = Sample({{0, 0}, {length, 0}}, spacing);
  const int turnSteps = 8;
  for (int s = 1; s < turnSteps; ++s) {
    const float a = -std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * s / turnSteps;
    line.push_back(Vec2{length, turnRadius} + Vec2{std::cos(a), std::sin(a)} * turnRadius);
  }
  for (Vec2 p : Sample({{length, 2 * turnRadius}, {0, 2 * turnRadius}}, spacing)) line.push_back(p);
  return line;
}

// Straight runs meeting at sharp corners, up and down.
inline std::vector<Vec2> ZigZag(int teeth = 4, float spacing = 0.02f) {
  std::vector<Vec2> corners;
  for (int i = 0; i <= 2 * teeth; ++i) corners.push_back({0.3f * i, i % 2 ? 0.4f : 0.0f});
  return Sample(corners, spacing);
}

// A sine wave of `count` points.
inline std::vector<Vec2> Wave(int count, float width = 8.0f, float amplitude = 1.0f, float waves = 4.0f) {
  std::vector<Vec2> line;
  for (int i = 0; i < count; ++i) {
    const float x = width * i / (count - 1);
    line.push_back({x - width / 2, amplitude * std::sin(2 * std::numbers::pi_v<float> * waves * x / width)});
  }
  return line;
}

}  // namespace engine::testing
