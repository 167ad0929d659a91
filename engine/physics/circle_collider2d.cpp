/*
 * Builds one circle fixture, its radius scaled by the longer axis of toBody: 0.5 under a scale of
 * (2, 3) gives 1.5.
 */
#include "engine/physics/circle_collider2d.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>

#include "engine/physics/box2d_bridge.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) { SetShapeValue(radius_, radius); }

void CircleCollider2D::CreateShapes(const Affine2& toBody) {
  const float radius =
      std::min(radius_ * std::max(glm::length(toBody.x), glm::length(toBody.y)), WorldBox::kHalfSize);
  // Negated so that a NaN radius is refused along with zero and negative ones.
  if (!(radius > 0)) return;
  b2CircleShape circle;
  circle.m_p = ToB2(toBody.origin);
  circle.m_radius = radius;
  AddShape(circle);
}

}  // namespace engine
