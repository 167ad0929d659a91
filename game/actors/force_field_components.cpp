/*
 * Makes four component types known to the registry under the names content uses, each with the
 * fields it can set. Two of them also expose a method by name, so it can be reached that way
 * besides the stroke-complete callback.
 */
#include "game/actors/force_field_components.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/registry/engine_fields.h"
#include "game/actors/black_hole_controller.h"
#include "game/actors/fan_controller.h"
#include "game/actors/forbid_controller.h"
#include "game/actors/ice_trigger.h"
#include "game/actors/player.h"
#include "game/core/level_context.h"

namespace inkwall {

void RegisterForceFieldComponents(engine::ComponentRegistry& registry) {
  registry.Add<BlackHoleController>("BlackHoleController")
      .Field("lvController", &BlackHoleController::lvController)
      .Required()
      .Field("dogs", &BlackHoleController::dogs);
  // The level is required because its stroke-complete chain starts the wind. The wind object is
  // not: LoopWind returns at once without it, and the force still acts.
  registry.Add<FanController>("FanController")
      .Field("playerRigLst", &FanController::playerRigLst)
      .Field("lvController", &FanController::lvController)
      .Required()
      .Field("force", &FanController::force)
      .Field("wind", &FanController::wind)
      .Method("LoopWind", &FanController::LoopWind);
  // Ice has no level field, as it reacts to collisions and not to the end of the stroke.
  registry.Add<IceTrigger>("IceTrigger").Field("hitSpr", &IceTrigger::hitSpr).Field("fx", &IceTrigger::fx);
  registry.Add<ForbidController>("ForbidController")
      .Field("lvController", &ForbidController::lvController)
      .Required()
      .Method("HideForbid", &ForbidController::HideForbid);
}

}  // namespace inkwall
