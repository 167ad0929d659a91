// The swarm measured on levels played headless with their hints: the figures of SwarmMeter,
// a line a level, for whoever tunes the bees.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "game/authoring/swarm_meter.h"
#include "game/boot/game_content.h"

namespace inkwall {

// Plays level `index` with its hint until it is decided and measures its bees.
SwarmFigures MeasureSwarm(const GameContent& content, int index, uint32_t seed);

// Measures each of `levels` (every level when empty) and prints a line for each to `out`.
void ReportSwarm(const GameContent& content, std::vector<int> levels, uint32_t seed, std::FILE* out);

}  // namespace inkwall
