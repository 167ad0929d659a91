// One collider that a ray cast met: where it was met, the surface normal there, and how far
// along the ray (as a fraction of the segment and as a distance).
#pragma once

#include "engine/core/handle.h"
#include "engine/core/vec.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
  Handle<Collider2D> collider;
  Vec2 point{0, 0};
  Vec2 normal{0, 0};
  float fraction = 0;
  float distance = 0;
};

}  // namespace engine
