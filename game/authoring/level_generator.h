// The level generator: levels made from a seed, each from the plan of its place in the list
// (level_plans.h), and kept only when no generic stroke wins it, the solver finds an answer
// that wins as a player meets it (its best stroke becomes the hint, and its ink is set for
// the stars the place asks), the trivial strokes lose, it keeps the screen's rules and it is
// no near-copy of another level nor answered as three others already are. The same seed
// makes the same levels.
#pragma once

#include <cstdint>
#include <cstdio>

#include "game/authoring/level_plans.h"
#include "game/boot/game_content.h"

namespace inkwall {

// The most layouts tried for one place.
inline constexpr int kMostAttempts = 100;

struct GenerateDef {
  uint32_t seed = 1;
  // The list indices to make, each replacing the level there, or appended after the last.
  int first = kFirstPlanned, last = kLastPlanned;
  // Layouts tried for a place before the one nearest its difficulty is taken.
  int attempts = 8;
  // Plays at once, each in a child process; 0: one a usable core.
  int workers = 0;
  // Where the level files go, and the game screen whose list names them; none: only report.
  bool write = true;
};

// Prints a line a level to `out`; returns how many places got no level.
int GenerateLevels(const GameContent& content, const GenerateDef& def, std::FILE* out);

}  // namespace inkwall
