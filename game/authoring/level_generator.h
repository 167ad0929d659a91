// The level generator: levels made from a seed, each from the plan of its place in the list,
// proved by the solver (its best stroke becomes the hint), its ink set for the stars its
// place asks, and kept only when the trivial strokes lose, it keeps the screen's rules and
// it is no near-copy of a level before it. The same seed makes the same levels.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "game/authoring/level_recipes.h"
#include "game/boot/game_content.h"

namespace inkwall {

// The list's places the generator knows: the hand-made levels come first.
inline constexpr int kFirstPlanned = 44;
inline constexpr int kLastPlanned = 299;
// The most layouts tried for one place (each is solved: a minute or more at the most).
inline constexpr int kMostAttempts = 100;

struct GenerateDef {
  uint32_t seed = 1;
  // The list indices to make, each replacing the level there, or appended after the last.
  int first = kFirstPlanned, last = kLastPlanned;
  // Layouts tried for a place before the one nearest its difficulty is taken.
  int attempts = 6;
  // Plays at once, each in a child process; 0: one a usable core.
  int workers = 0;
  // Where the level files go, and the game screen whose list names them; none: only report.
  bool write = true;
};

// Prints a line a level to `out`; returns how many places got no level.
int GenerateLevels(const GameContent& content, const GenerateDef& def, std::FILE* out);

// The plan of list index `index` (kFirstPlanned to kLastPlanned): its idea, footing, threats, hives and
// stroke.
LevelPlan PlanAt(int index);

}  // namespace inkwall
