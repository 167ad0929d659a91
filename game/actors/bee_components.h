// The hive and bee components as level content names them, and how many of them one
// template may make.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

inline constexpr int kMostHives = 12;
inline constexpr int kMostPlacedBees = 100;
// Bees one hive releases in a level (LevelController.countOfBeePerBeehive).
inline constexpr int kMostBeesPerHive = 30;

void RegisterBeeComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
