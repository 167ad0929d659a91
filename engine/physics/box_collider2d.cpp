/*
 * Builds a rectangle as a polygon whose corners, half the size either way, already carry the
 * offset, rotation and scale of toBody.
 */
#include "engine/physics/box_collider2d.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) { SetShapeValue(size_, size); }

void BoxCollider2D::CreateShapes(const Affine2& toBody) {
  const Vec2 h = size_ * 0.5f;
  const Vec2 corners[4] = {toBody.Apply({-h.x, -h.y}), toBody.Apply({h.x, -h.y}), toBody.Apply({h.x, h.y}),
                           toBody.Apply({-h.x, h.y})};
  AddPolygon(corners);
}

}  // namespace engine
