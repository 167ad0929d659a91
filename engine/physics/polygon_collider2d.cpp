/*
 * Turns an outline or a two-sided band into convex pieces in the object's space, then adds each as
 * a polygon moved into the body's space; a growing band redoes only its changed tail.
 */
#include "engine/physics/polygon_collider2d.h"

#include "engine/physics/polygon_split.h"

namespace engine {

void PolygonCollider2D::SetPath(std::span<const Vec2> outline) {
  path_.assign(outline.begin(), outline.end());
  pathPieces_ = SplitPolygon(path_);
  band_ = ConvexBand();
  usesBand_ = false;
  Invalidate();
}

void PolygonCollider2D::SetBand(std::span<const Vec2> left, std::span<const Vec2> right, size_t unchanged) {
  // Coming from a path, no existing shape matches a band piece, so everything is rebuilt and
  // `unchanged` is not used.
  if (!usesBand_) {
    path_.clear();
    pathPieces_.clear();
    usesBand_ = true;
    band_.Assign(left, right);
    Invalidate();
    return;
  }
  const size_t kept = band_.Assign(left, right, unchanged);
  // With 5 pieces kept of 7, only pieces 5 and 6 are added again.
  ReplaceShapesFrom(static_cast<uint32_t>(kept), [&](const Affine2& toBody) { AddPieces(kept, toBody); });
}

void PolygonCollider2D::CreateShapes(const Affine2& toBody) { AddPieces(0, toBody); }

void PolygonCollider2D::AddPieces(size_t first, const Affine2& toBody) {
  const auto& all = pieces();
  std::vector<Vec2> points;
  for (size_t i = first; i < all.size(); ++i) {
    points.clear();
    for (Vec2 p : all[i]) points.push_back(toBody.Apply(p));
    // The index counts from the whole list's start, as `kept` does.
    AddPolygon(points, static_cast<uint32_t>(i));
  }
}

}  // namespace engine
