#include "engine/physics/capsule_collider2d.h"

#include <box2d/b2_circle_shape.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/polygon_geometry.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) { SetShapeValue(size_, size); }

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) { SetShapeValue(direction_, direction); }

void CapsuleCollider2D::CreateShapes(const Affine2& toBody) {
  const float scaleX = glm::length(toBody.x), scaleY = glm::length(toBody.y);
  if (!(scaleX > 0) || !(scaleY > 0)) return;
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const Vec2 axis = vertical ? toBody.y / scaleY : toBody.x / scaleX;
  const Vec2 across{-axis.y, axis.x};
  const float length = std::min(vertical ? size_.y * scaleY : size_.x * scaleX, WorldBox::kHalfSize);
  const float thickness = std::min(vertical ? size_.x * scaleX : size_.y * scaleY, WorldBox::kHalfSize);
  const float radius = thickness / 2;
  if (!(radius > 0) || !(length >= 0)) return;
  // The distance between the two round ends' centres; a capsule shorter than it is thick is a circle.
  const float straight = std::max(0.0f, length - thickness);
  const Vec2 center = toBody.origin;
  const Vec2 end1 = center + axis * (straight / 2), end2 = center - axis * (straight / 2);

  b2CircleShape cap;
  cap.m_radius = radius;
  cap.m_p = ToB2(end1);
  AddShape(cap, 0, false);
  if (straight > kWeldDistance) {
    cap.m_p = ToB2(end2);
    AddShape(cap, 0, false);
    const Vec2 middle[4] = {end2 - across * radius, end1 - across * radius, end1 + across * radius,
                            end2 + across * radius};
    AddPolygon(middle, 0, false);
  }

  // Its mass as one capsule: the rectangle and the two half discs beyond it, which the
  // circles and the rectangle would count twice where they overlap.
  const double pi = std::numbers::pi, r = radius, l = straight > kWeldDistance ? straight : 0;
  const double rectangleMass = density() * 2 * r * l;
  const double halfDiscMass = density() * pi * r * r / 2;
  const double halfDiscCentroid = 4 * r / (3 * pi);  // from the flat side
  const double halfDiscInertia = halfDiscMass * r * r / 2 -
                                 halfDiscMass * halfDiscCentroid * halfDiscCentroid +
                                 halfDiscMass * std::pow(l / 2 + halfDiscCentroid, 2);
  const double inertia = rectangleMass * (l * l + 4 * r * r) / 12 + 2 * halfDiscInertia;
  AddMass(MassSum::Of(rectangleMass + 2 * halfDiscMass, center, inertia));
}

}  // namespace engine
