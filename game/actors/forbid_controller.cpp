/*
 * Waits for the stroke-complete callback, then disables the box collider and deactivates the
 * direct children, while the zone's own object stays active.
 */
#include "game/actors/forbid_controller.h"

#include "engine/physics/box_collider2d.h"
#include "game/core/level_context.h"

namespace inkwall {

void ForbidController::Awake() { CallOnDrawComplete(lvController, *this, &ForbidController::HideForbid); }

void ForbidController::HideForbid() {
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  for (int i = transform().childCount() - 1; i >= 0; --i) transform().GetChild(i).object().SetActive(false);
}

}  // namespace inkwall
