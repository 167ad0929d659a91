// How engine values cross into Box2D and back: vectors and polygons that Box2D takes as
// they are. (Angles cross with glm::radians and glm::degrees: the engine turns in degrees.)
#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <span>

#include "engine/core/vec.h"

namespace engine {

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Sets `shape` to the convex polygon through `points` (either winding). Refuses, leaving the
// shape alone, what b2PolygonShape::Set would quietly turn into a 2 x 2 box or overflow: fewer
// than three points once points nearer than the weld distance are one, more than eight, or no
// area to speak of.
bool MakeBox2DPolygon(std::span<const Vec2> points, b2PolygonShape& shape);

}  // namespace engine
