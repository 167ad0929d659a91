/*
 * Reaches the other side's object through its collider's handle on each call.
 */
#include "engine/physics/collision2d.h"

#include "engine/physics/collider2d.h"

namespace engine {

Object* Collision2D::gameObject() const {
  Collider2D* other = collider.get();
  return other ? &other->object() : nullptr;
}

}  // namespace engine
