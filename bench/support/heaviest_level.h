// The shipped level with the most bees, counted from the content as its hives can release
// them, which every benchmark of "the heaviest level" plays.
#pragma once

#include <algorithm>
#include <cstddef>

#include "engine/content/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/actors/bee_movement.h"
#include "game/actors/bee_spawner_controller.h"
#include "game/boot/game_content.h"
#include "game/level/level_controller.h"

struct HeavyLevel {
  int index = -1;
  int bees = 0;
};

// The bees the level's hives release: each hive sends one bee through each of its exit
// points, so a hive asked for more bees than it has exit points releases only as many as it
// has (the level at index 276 asks each of its four hives for nine and gives each eight),
// and a level without a dog releases none.
inline int ReleasableBees(const engine::Template& level) {
  engine::Scene dormant;
  const auto* controller = engine::BuildDormant(dormant, level).GetComponent<inkwall::LevelController>();
  if (!controller || controller->player.empty()) return 0;
  int bees = 0;
  for (const auto& hive : controller->beeSpawnLst)
    if (hive && hive->bee && hive->spawnPoint && hive->groupMoveTo)
      bees += std::min(controller->countOfBeePerBeehive, hive->groupMoveTo->transform().childCount());
  return bees;
}

// The first of the levels with the most bees; index -1 when the list has no bees at all.
inline HeavyLevel HeaviestLevel(const inkwall::GameContent& content) {
  HeavyLevel heaviest;
  const auto levels = inkwall::ShippedLevels(content);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int bees = ReleasableBees(*levels[i]);
    if (bees > heaviest.bees) heaviest = {static_cast<int>(i), bees};
  }
  return heaviest;
}

// The bees the scene's level has released so far, flying or removed (a removed bee stays,
// inactive, until its level goes).
inline int BeesReleased(const engine::Scene& scene) {
  return static_cast<int>(scene.FindObjectsOfType<inkwall::BeeMovement>(true).size());
}
