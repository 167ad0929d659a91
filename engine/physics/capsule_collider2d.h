// A capsule collider: a box of a size whose two short ends are round, standing up or lying
// down. Box2D has no capsule, so it is a rectangle and two circles with the capsule's own mass.
#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 private:
  void CreateShapes(const Affine2& toBody) override;

  Vec2 size_{0.5f, 1};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
