// Splits the outline of any simple polygon, convex or not, into few convex pieces that Box2D
// can take: ear clipping, then merging neighbouring pieces while they stay convex and within
// eight vertices (Hertel–Mehlhorn).
#pragma once

#include <span>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/polygon_geometry.h"

namespace engine {

// Either winding. An outline that crosses itself still gives pieces, but they may overlap
// or leave gaps.
std::vector<ConvexPiece> SplitPolygon(std::span<const Vec2> outline);

}  // namespace engine
