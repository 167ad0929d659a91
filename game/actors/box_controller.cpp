/*
 * Makes the body static on waking, then subscribes its switch to dynamic on the level's
 * stroke-complete chain.
 */
#include "game/actors/box_controller.h"

#include "engine/physics/rigidbody2d.h"
#include "game/actors/drop_on_draw_complete.h"

namespace inkwall {

void BoxController::Awake() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Static);
  DropOnDrawComplete(*this, lvController);
}

}  // namespace inkwall
