// The solver an author (or the level generator) runs on a level: it plays every candidate
// stroke headless, one a core at a time, keeps the winners, checks the best of them on more
// seeds, and names the best stroke: most stars, then shortest.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/authoring/stroke_families.h"
#include "game/boot/game_content.h"

namespace engine {
class Template;
}  // namespace engine

namespace inkwall {

// The most seeds after the first that the best stroke may be asked to win.
inline constexpr int kMostMoreSeeds = 100;

struct SolveDef {
  uint32_t seed = 1;
  // The best winners are played again on this many seeds after `seed`; the stroke written
  // must win them all.
  int moreSeeds = 2;
  // Plays at once, each in a child process; 0: one a usable core.
  int workers = 0;
  // Only candidates of these families (StrokeFamilies()); empty: every family.
  std::vector<std::string> families;
};

struct SolveResult {
  int tried = 0, won = 0, threeStars = 0;
  // Candidates tried and won, by family.
  std::map<std::string, std::pair<int, int>> byFamily;
  double seconds = 0;
  int workers = 0;
  // The level's ink, in level units.
  float ink = 0;
  // The best winner, in level units, with its stars; none when nothing won on every seed.
  std::optional<CandidateStroke> best;
  int bestStars = 0;
  // A winner of the first seed that lost on a later one (when the best could not be found).
  bool fragileOnly = false;
};

// Solves `level` (a template that has a level controller) without touching any file.
SolveResult Solve(const GameContent& content, const engine::Template& level, const SolveDef& def);

// A line for the author: what was tried, how long it took, and what won.
void ReportSolve(const SolveResult& result, const std::string& levelName, std::FILE* out);

// The solve command: `levelOrFile` is a shipped level's index or a level file. Solves it and,
// unless `dryRun`, writes the best stroke as the file's hint. Returns 0, or 1 with a line
// saying so when nothing wins.
int SolveCommand(const GameContent& content, const std::string& levelOrFile, const SolveDef& def, bool dryRun,
                 std::FILE* out);

}  // namespace inkwall
