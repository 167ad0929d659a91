#include "game/drawing/teleport.h"

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"

namespace inkwall {

void Teleport::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!endPos || !carrier) return;
  // A collider moves with its body: the body's object is what travels.
  engine::Rigidbody2D* body = other.attachedRigidbody();
  engine::Transform& traveller = body ? body->transform() : other.transform();
  engine::Transform& ride = carrier->transform();
  // Handed back to where it came from, so that it still goes with its level.
  engine::Transform* home = traveller.parent();
  ride.SetPosition(transform().position());
  traveller.SetParent(&ride, true);
  ride.SetPosition(endPos->transform().position());
  traveller.SetParent(home, true);
}

}  // namespace inkwall
