/*
 * Converts a point list into a Box2D polygon, checking everything that could fail before the shape
 * is touched.
 */
#include "engine/physics/box2d_bridge.h"

#include <box2d/b2_settings.h>

#include <algorithm>
#include <vector>

#include "engine/physics/polygon_geometry.h"

namespace engine {

static_assert(kMaxPieceVertices == b2_maxPolygonVertices);

bool MakeBox2DPolygon(std::span<const Vec2> points, b2PolygonShape& shape) {
  // Box2D welds any two points nearer than half the weld distance, not only neighbours.
  std::vector<Vec2> welded;
  // The round trip through ToB2 clamps each point first, so welding compares the positions Box2D
  // will get: two distant points can clamp to the same corner and become one.
  for (Vec2 point : points)
    if (const Vec2 p = FromB2(ToB2(point)); std::none_of(
            welded.begin(), welded.end(), [&](Vec2 q) { return glm::length(p - q) < kWeldDistance; }))
      welded.push_back(p);
  // The upper bound also keeps the copy below within its fixed array.
  if (welded.size() < 3 || welded.size() > kMaxPieceVertices) return false;
  if (!OrientCounterClockwise(welded)) return false;
  b2Vec2 vertices[b2_maxPolygonVertices];
  for (size_t i = 0; i < welded.size(); ++i) vertices[i] = ToB2(welded[i]);
  shape.Set(vertices, static_cast<int32>(welded.size()));
  return true;
}

}  // namespace engine
