// The solver an author (or the level generator) runs on a level: it plays every candidate
// stroke headless, one a core at a time, keeps the winners, proves the best of them as a
// player meets them (hint_conditions.h) and on more seeds, and names the best stroke: the
// most robust, then the one with most stars, then the shortest.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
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
  // The best winners are also played on this many seeds after `seed`; the stroke written
  // must win them all.
  int moreSeeds = 0;
  // Plays at once, each in a child process; 0: one a usable core.
  int workers = 0;
  // Only candidates of these families (StrokeFamilies()); empty: every family.
  std::vector<std::string> families;
  // When set, only winners it keeps can be the best (the generator leaves out answers that
  // other levels already give).
  std::function<bool(const CandidateStroke&)> keep;
  // False: the winners are not proved further; the best is the first of them (most stars,
  // then shortest), proved by its one play.
  bool prove = true;
  // How many of the best winners of the first play are proved.
  size_t finalists = 16;
};

struct SolveResult {
  int tried = 0, won = 0, threeStars = 0;
  // Candidates tried and won, by family.
  std::map<std::string, std::pair<int, int>> byFamily;
  double seconds = 0;
  int workers = 0;
  // The level's ink, in level units.
  float ink = 0;
  // The most robust winner, in level units, with its stars and the plays it won of those it
  // was proved by (every condition a player meets it in, and the further seeds); none when
  // nothing won.
  std::optional<CandidateStroke> best;
  int bestStars = 0, bestWins = 0, proofs = 0;

  // A best stroke that won every play it was proved by.
  bool Proved() const { return best && bestWins == proofs; }
};

// Solves `level` (a template that has a level controller) without touching any file.
SolveResult Solve(const GameContent& content, const engine::Template& level, const SolveDef& def);

// A line for the author: what was tried, how long it took, and what won.
void ReportSolve(const SolveResult& result, const std::string& levelName, std::FILE* out);

// The solve command: `levelOrFile` is a shipped level's index or a level file. Solves it and,
// unless `dryRun`, writes the best stroke as the file's hint. Returns 0, or 1 with a line
// saying so when no stroke wins every play it is proved by.
int SolveCommand(const GameContent& content, const std::string& levelOrFile, const SolveDef& def, bool dryRun,
                 std::FILE* out);

}  // namespace inkwall
