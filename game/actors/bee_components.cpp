#include "game/actors/bee_components.h"

#include "engine/physics/capsule_collider2d.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_mask.h"
#include "game/actors/bee_movement.h"
#include "game/actors/bee_spawner_controller.h"
#include "game/core/level_context.h"

namespace inkwall {

void RegisterBeeComponents(engine::ComponentRegistry& registry) {
  // Each hive and each bee steers or spawns every frame: a level of thousands would play at a
  // crawl, far past anything a level needs.
  registry.Add<BeeSpawnerController>("BeeSpawnerController")
      .AtMost(kMostHives)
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
  registry.Add<BeeMovement>("BeeMovement")
      .AtMost(kMostPlacedBees)
      .Field("moveSpeed", &BeeMovement::moveSpeed)
      .Field("animator", &BeeMovement::animator)
      .Field("look", &BeeMovement::look)
      .Field("mAnimationName", &BeeMovement::mAnimationName);
}

}  // namespace inkwall
