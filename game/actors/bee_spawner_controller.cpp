/*
 * Awake collects the exit points, and Spawn starts a coroutine that walks through them by index.
 * Each pass creates a bee under the hive, hands it to GamePlay, picks its dog, gives it exit
 * point, level and dog through Init, and then waits. A missing piece logs an error and ends the
 * run at that bee.
 */
#include "game/actors/bee_spawner_controller.h"

#include <cstddef>

#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/render/sprite_mask.h"
#include "game/actors/bee_movement.h"
#include "game/actors/player.h"
#include "game/core/game_play.h"

namespace inkwall {

void BeeSpawnerController::Awake() {
  if (!groupMoveTo) return;
  engine::Transform& group = groupMoveTo->transform();
  for (int child = 0; child < group.childCount(); ++child)
    randomMoveToPos.push_back(group.GetChild(child).object().handle());
}

void BeeSpawnerController::Spawn(int count, const std::vector<engine::Handle<Player>>& players) {
  StartCoroutine(IE_Spawn(count, players));
}

void BeeSpawnerController::StopSpawn() { StopAllCoroutines(); }

// The list of dogs is taken by value because the routine outlives the call to Spawn: a reference
// could dangle after the first wait.
engine::Routine BeeSpawnerController::IE_Spawn(int count, std::vector<engine::Handle<Player>> players) {
  if (Box) Box->SetEnabled(false);
  // The split below divides by the number of dogs: a level without dogs releases nothing.
  if (players.empty()) {
    engine::Log::Error(fmt::format("hive {}: no dog to send bees to", object().name));
    co_return;
  }
  const int dogs = static_cast<int>(players.size());
  // The first dogs get `temp` bees each; the last one also gets the remainder.
  const int temp = count / dogs;
  int index = 0;
  for (int i = 0; i < count; ++i) {
    const auto point = static_cast<std::size_t>(i);
    // Checked for each bee, since the handles can empty during the waits. Bee i needs exit point
    // i, so a count above the number of exit points ends the run early.
    if (!bee || !spawnPoint || point >= randomMoveToPos.size() || !randomMoveToPos[point]) {
      engine::Log::Error(
          fmt::format("hive {}: no bee template, spawn point or exit point for bee {}", object().name, i));
      co_return;
    }
    engine::Object& beeObject =
        engine::Instantiate(scene(), *bee, spawnPoint->transform().position(), &transform());
    beeObject.transform().SetLocalScale({1, 1});
    auto* movement = beeObject.GetComponent<BeeMovement>();
    if (!movement) {
      engine::Log::Error(fmt::format("hive {}: the bee template has no BeeMovement", object().name));
      co_return;
    }
    if (GamePlay* game = GamePlay::Instance()) game->AddBee(beeObject, *movement);

    // With 10 bees and 3 dogs, temp is 3: the index moves on at bees 3 and 6, and the last dog
    // gets bees 6 to 9.
    if (i >= temp * (index + 1) && index + 1 < dogs) ++index;
    Player* dog = players[static_cast<std::size_t>(index)].get();
    if (!dog) {
      engine::Log::Error(fmt::format("hive {}: dog {} is gone", object().name, index));
      co_return;
    }
    movement->Init(*randomMoveToPos[point], lvController, dog->object());
    co_await engine::Wait(kSpawnInterval);
  }
  if (mask) mask->SetEnabled(false);
  co_await engine::Wait(kAfterLastBee);
}

}  // namespace inkwall
