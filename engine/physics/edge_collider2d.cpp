#include "engine/physics/edge_collider2d.h"

#include <box2d/b2_edge_shape.h>

#include "engine/physics/box2d_bridge.h"
#include "engine/physics/polygon_geometry.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::span<const Vec2> points) {
  points_.assign(points.begin(), points.end());
  Invalidate();
}

void EdgeCollider2D::CreateShapes(const Affine2& toBody) {
  // One two-sided edge per segment: Box2D's chains collide from one side only. Points
  // nearer than the weld distance to the last kept one are one point.
  bool started = false;
  Vec2 last{0, 0};
  for (Vec2 local : points_) {
    const Vec2 p = FromB2(ToB2(toBody.Apply(local)));
    if (!started) {
      last = p;
      started = true;
      continue;
    }
    if (glm::length(p - last) < kWeldDistance) continue;
    b2EdgeShape edge;
    edge.SetTwoSided(ToB2(last), ToB2(p));
    AddShape(edge);
    last = p;
  }
}

}  // namespace engine
