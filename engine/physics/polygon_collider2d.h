// A polygon collider of one path of any shape, or of a drawn band (a player's stroke). Box2D
// takes convex pieces of up to eight vertices, so the shape is split into few of them; a band
// that grows at its end keeps its earlier pieces' fixtures and replaces only the tail's.
#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/convex_band.h"
#include "engine/physics/polygon_geometry.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
 public:
  // A simple outline, either winding, in the object's space.
  void SetPath(std::span<const Vec2> outline);
  const std::vector<Vec2>& path() const { return path_; }

  // A band between two paired sides (left[i] faces right[i]) in the object's space. Called
  // again after the band grew or its end changed, it rebuilds only the pieces that changed:
  // the cost does not grow with the band's length.
  // `unchanged`: how many leading pairs the caller knows are as they were.
  void SetBand(std::span<const Vec2> left, std::span<const Vec2> right, size_t unchanged = 0);

  // The convex pieces, in the object's space.
  const std::vector<ConvexPiece>& pieces() const { return usesBand_ ? band_.pieces() : pathPieces_; }

 private:
  void CreateShapes(const Affine2& toBody) override;
  void AddPieces(size_t first, const Affine2& toBody);

  std::vector<Vec2> path_;
  std::vector<ConvexPiece> pathPieces_;
  ConvexBand band_;
  bool usesBand_ = false;
};

}  // namespace engine
