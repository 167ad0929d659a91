// What a contact-begin callback (OnCollisionEnter2D) tells a component: which colliders and
// bodies met, where they touched, and how fast they came together.
#pragma once

#include <vector>

#include "engine/core/handle.h"
#include "engine/core/vec.h"

namespace engine {

class Collider2D;
class Object;
class Rigidbody2D;

struct ContactPoint2D {
  Vec2 point;
  Vec2 normal;       // from the other collider towards the receiving one
  float separation;  // negative while they overlap
};

struct Collision2D {
  Handle<Collider2D> collider;         // the other side's collider
  Handle<Collider2D> otherCollider;    // the receiving side's own collider
  Handle<Rigidbody2D> rigidbody;       // the other side's body; empty on the static ground
  Handle<Rigidbody2D> otherRigidbody;  // the receiving side's body
  Vec2 relativeVelocity{0, 0};         // the other side's velocity minus this side's, where they touched
  std::vector<ContactPoint2D> contacts;

  // The other side's object (nullptr once it is gone).
  Object* gameObject() const;
};

}  // namespace engine
