/*
 * Reads the keys in Update and applies them in FixedUpdate, with movex carrying the direction
 * between the two.
 */
#include "game/drawing/player_movement.h"

#include "engine/input/input.h"
#include "engine/physics/rigidbody2d.h"

namespace inkwall {

void PlayerMovement::Start() { Speed = kSpeed; }

void PlayerMovement::Update() {
  const engine::Input* input = engine::Input::Active();
  // Cleared before the input check, so without an input the walk stops instead of keeping its last
  // direction.
  movex = 0;
  if (!input) return;
  if (input->GetKey(kLeftKey))
    movex = -1;
  else if (input->GetKey(kRightKey))
    movex = 1;
}

void PlayerMovement::FixedUpdate() {
  auto* body = GetComponent<engine::Rigidbody2D>();
  if (!body || body->bodyType() == engine::RigidbodyType2D::Static) return;
  body->SetVelocity({movex * Speed, body->velocity().y});
}

}  // namespace inkwall
