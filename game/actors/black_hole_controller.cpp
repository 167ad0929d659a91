/*
 * Waking hands StartPull to CallOnDrawComplete, and until that call sets mSuck every physics step
 * returns without touching the dogs.
 */
#include "game/actors/black_hole_controller.h"

#include "engine/physics/rigidbody2d.h"
#include "game/actors/frame_force.h"
#include "game/actors/player.h"
#include "game/core/level_context.h"

namespace inkwall {

void BlackHoleController::Awake() {
  mSuck = false;
  CallOnDrawComplete(lvController, *this, &BlackHoleController::StartPull);
}

void BlackHoleController::StartPull() { mSuck = true; }

void BlackHoleController::FixedUpdate() {
  if (!mSuck) return;
  const engine::Vec2 hole = transform().position();
  for (const auto& dog : dogs) {
    if (!dog) continue;
    const engine::Vec2 toHole = hole - dog->transform().position();
    // A dog right at the centre has no direction to be pulled in.
    if (glm::length(toHole) == 0) continue;
    // Normalising removes the distance: an offset of (3, 4) becomes (0.6, 0.8) and pulls with (30,
    // 40) before StepForce converts it.
    if (auto* body = dog->GetComponent<engine::Rigidbody2D>())
      body->AddForce(StepForce(glm::normalize(toHole) * kPull, time()));
  }
}

}  // namespace inkwall
