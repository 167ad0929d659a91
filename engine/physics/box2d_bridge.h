// How engine values cross into Box2D and back: vectors and polygons that Box2D takes as
// they are. Box2D asserts on values that are not finite and breaks down near the float
// range, so every value handed to it passes through here: points are kept in the world box,
// other amounts finite and moderate, whatever a caller computed. (Angles cross as radians:
// the engine turns in degrees.)
#pragma once

#include <box2d/b2_math.h>
#include <box2d/b2_polygon_shape.h>

#include <glm/trigonometric.hpp>
#include <span>

#include "engine/core/vec.h"
#include "engine/core/world_box.h"

namespace engine {

// Past any speed, force, mass or stiffness the game uses, and small enough that squares
// and products of two stay finite in floats.
inline constexpr float kLargestAmount = 1e6f;

// A point (a position, a vertex, a target): the nearest point of the world box.
inline b2Vec2 ToB2(Vec2 point) {
  const Vec2 kept = WorldBox::Clamp(point);
  return {kept.x, kept.y};
}
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Any other amount (a velocity, a force, a scale of gravity): within +-kLargestAmount; a
// value that is not a number becomes 0.
inline float ToB2Amount(float value) {
  if (value >= -kLargestAmount && value <= kLargestAmount) return value;
  return value > 0 ? kLargestAmount : value < 0 ? -kLargestAmount : 0;
}
inline b2Vec2 ToB2Amount(Vec2 v) { return {ToB2Amount(v.x), ToB2Amount(v.y)}; }
// An amount that cannot be negative (a limit, a frequency); a negative one becomes 0.
inline float ToB2Size(float value) { return value > 0 ? ToB2Amount(value) : 0; }
// Degrees as Box2D's radians.
inline float ToB2Angle(float degrees) { return ToB2Amount(glm::radians(ToB2Amount(degrees))); }

// Sets `shape` to the convex polygon through `points` (either winding). Refuses, leaving the
// shape alone, what b2PolygonShape::Set would quietly turn into a 2 x 2 box or overflow: fewer
// than three points once points nearer than the weld distance are one, more than eight, or no
// area to speak of.
bool MakeBox2DPolygon(std::span<const Vec2> points, b2PolygonShape& shape);

}  // namespace engine
