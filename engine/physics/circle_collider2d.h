// A circle collider: a radius around the offset. With an uneven scale the circle takes the
// larger of the two.
#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 private:
  void CreateShapes(const Affine2& toBody) override;

  float radius_ = 0.5f;
};

}  // namespace engine
