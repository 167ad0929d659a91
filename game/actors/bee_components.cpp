/*
 * Binds the names used in level content to members of the hive and bee components. Changing a
 * string here breaks content that uses it, while renaming the C++ member does not.
 */
#include "game/actors/bee_components.h"

#include "engine/physics/capsule_collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_mask.h"
#include "game/actors/bee_movement.h"
#include "game/actors/bee_spawner_controller.h"
#include "game/core/level_context.h"

namespace inkwall {

void RegisterBeeComponents(engine::ComponentRegistry& registry) {
  // Required applies to the field named just before it, so mask and Box may be left out.
  registry.Add<BeeSpawnerController>("BeeSpawnerController")
      .Field("lvController", &BeeSpawnerController::lvController)
      .Required()
      .Field("bee", &BeeSpawnerController::bee)
      .Required()
      .Field("groupMoveTo", &BeeSpawnerController::groupMoveTo)
      .Required()
      .Field("spawnPoint", &BeeSpawnerController::spawnPoint)
      .Required()
      .Field("mask", &BeeSpawnerController::mask)
      .Field("Box", &BeeSpawnerController::Box)
      .Method("StopSpawn", &BeeSpawnerController::StopSpawn);
  // Nothing is required here: moveSpeed, for one, has a default of 5.
  registry.Add<BeeMovement>("BeeMovement")
      .Field("moveSpeed", &BeeMovement::moveSpeed)
      .Field("animator", &BeeMovement::animator)
      .Field("mAnimationName", &BeeMovement::mAnimationName);
}

}  // namespace inkwall
