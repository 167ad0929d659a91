// The shipped level with the most bees, counted from the content (its hives times the bees a
// hive releases), which every benchmark of "the heaviest level" plays.
#pragma once

#include <cstddef>

#include "engine/core/scene.h"
#include "game/actors/bee_movement.h"
#include "game/authoring/level_layout.h"
#include "game/boot/game_content.h"

struct HeavyLevel {
  int index = -1;
  int bees = 0;
};

// The first of the levels with the most bees; index -1 when the list has no bees at all.
inline HeavyLevel HeaviestLevel(const inkwall::GameContent& content) {
  HeavyLevel heaviest;
  const auto levels = inkwall::ShippedLevels(content);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const int bees = inkwall::ReadLayout(*levels[i]).bees();
    if (bees > heaviest.bees) heaviest = {static_cast<int>(i), bees};
  }
  return heaviest;
}

// The bees the scene's level has released so far, flying or removed (a removed bee stays,
// inactive, until its level goes).
inline int BeesReleased(const engine::Scene& scene) {
  return static_cast<int>(scene.FindObjectsOfType<inkwall::BeeMovement>(true).size());
}
