// An edge collider: an open chain of segments through points in the object's space, solid
// from both sides, without area (so without mass, and containing no point).
#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider2d.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void SetPoints(std::span<const Vec2> points);

 private:
  void CreateShapes(const Affine2& toBody) override;

  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
