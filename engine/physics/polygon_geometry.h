// Plane geometry shared by the polygon splitters and the colliders: convex pieces as Box2D
// takes them, areas, convexity, and the tolerances under which points count as one.
#pragma once

#include <span>
#include <vector>

#include "engine/core/vec.h"

namespace engine {

// A convex polygon, counter-clockwise, of at most kMaxPieceVertices points.
using ConvexPiece = std::vector<Vec2>;

// Box2D's polygon limit (b2_maxPolygonVertices).
inline constexpr int kMaxPieceVertices = 8;
// Points closer than this are one point (Box2D's linear slop): Box2D itself welds at half of it.
inline constexpr float kWeldDistance = 0.005f;
// Pieces smaller than this carry nothing Box2D could use; Box2D would even replace some of
// them with a 2 x 2 box.
inline constexpr float kMinPieceArea = kWeldDistance * kWeldDistance;

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// Positive for a counter-clockwise polygon.
float SignedArea(std::span<const Vec2> polygon);

// Turns the polygon counter-clockwise when it is not; true when its area is at least
// kMinPieceArea, so that it can be a piece.
bool OrientCounterClockwise(std::span<Vec2> polygon);

// Drops each point that lies within `weld` of the point kept before it (the last point is
// also compared with the first).
std::vector<Vec2> WeldPoints(std::span<const Vec2> polygon, float weld = kWeldDistance);

// True when every vertex of the counter-clockwise polygon lies on the inner side of every
// edge, up to `slack`: convex and simple. Collinear vertices pass.
bool IsConvex(std::span<const Vec2> polygon, float slack = 1e-5f);

// Distance from `point` to the segment from `a` to `b`.
float SegmentDistance(Vec2 point, Vec2 a, Vec2 b);

}  // namespace engine
