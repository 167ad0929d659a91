// A box collider: a rectangle of a size around the offset, turned and scaled with its object.
#pragma once

#include "engine/physics/collider2d.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void SetSize(Vec2 size);

 private:
  void CreateShapes(const Affine2& toBody) override;

  Vec2 size_{1, 1};
};

}  // namespace engine
