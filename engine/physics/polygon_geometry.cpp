/*
 * Measures and tidies closed polygons, in which the last point joins back to the first.
 * SplitPolygon welds, then orients, then tests convexity; the order matters because IsConvex
 * rejects repeated neighbours and clockwise input.
 */
#include "engine/physics/polygon_geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SignedArea(std::span<const Vec2> polygon) {
  // In doubles: a long thin piece far from the origin loses its area in floats.
  double twice = 0;
  for (size_t i = 0, n = polygon.size(); i < n; ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % n];
    twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return static_cast<float>(twice / 2);
}

bool OrientCounterClockwise(std::span<Vec2> polygon) {
  const float area = SignedArea(polygon);
  if (area < 0) std::reverse(polygon.begin(), polygon.end());
  return std::abs(area) >= kMinPieceArea;
}

std::vector<Vec2> WeldPoints(std::span<const Vec2> polygon, float weld) {
  std::vector<Vec2> kept;
  kept.reserve(polygon.size());
  const float weld2 = weld * weld;
  for (Vec2 p : polygon) {
    if (!kept.empty()) {
      const Vec2 d = p - kept.back();
      // Measured from the last kept point, not the previous input: with weld 0.005, points at x =
      // 0, 0.003 and 0.006 leave 0 and 0.006.
      if (glm::dot(d, d) < weld2) continue;
    }
    kept.push_back(p);
  }
  while (kept.size() > 1) {
    const Vec2 d = kept.back() - kept.front();
    if (glm::dot(d, d) >= weld2) break;
    kept.pop_back();
  }
  return kept;
}

bool IsConvex(std::span<const Vec2> polygon, float slack) {
  const size_t n = polygon.size();
  if (n < 3) return false;
  for (size_t i = 0; i < n; ++i) {
    const Vec2 a = polygon[i], edge = polygon[(i + 1) % n] - a;
    const float length = std::sqrt(glm::dot(edge, edge));
    if (length == 0) return false;
    // Testing every vertex, not just the next one, also rejects a star whose corners all turn
    // left.
    for (size_t j = 0; j < n; ++j)
      if (Cross(edge, polygon[j] - a) / length < -slack) return false;
  }
  // Points all on one line pass the loop; their zero area fails here.
  return SignedArea(polygon) > 0;
}

float SegmentDistance(Vec2 point, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = glm::dot(ab, ab);
  float t = length2 > 0 ? glm::dot(point - a, ab) / length2 : 0;
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return glm::length(point - (a + ab * t));
}

}  // namespace engine
