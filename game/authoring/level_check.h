// The level check an author runs: every level played headless with its hint, which must win,
// and with the trivial strokes, which must not; a line a level, then a summary.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "game/boot/game_content.h"

namespace engine {
class Template;
}  // namespace engine

namespace inkwall {

struct LevelCheckDef {
  // Only this level index, or only this level file (played in the place of the shipped level
  // of its name, else as the level after the last).
  std::optional<int> level;
  const engine::Template* levelFile = nullptr;
  uint32_t seed = 1;
  // The attempt every level is played at.
  int attempt = 0;
  // Where the game's log lines and the check's own records go, as JSON lines ("-": standard
  // output); none: the log is dropped unless `verbose` sends it to standard error.
  std::string tracePath;
  bool verbose = false;
  // Each hint played once, at `attempt`, rather than under every condition a player meets it
  // in (hint_conditions.h).
  bool quick = false;
  // Plays at once, each in a child process; 0: one a usable core.
  int workers = 0;
};

// Prints to `out`; returns how many levels failed (a hint that did not win, or a trivial
// stroke that did). Throws OptionError (for --level) for a level index the game does not
// have.
int CheckLevels(const GameContent& content, const LevelCheckDef& def, std::FILE* out);

}  // namespace inkwall
