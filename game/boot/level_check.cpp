/*
 * Plays each chosen level once with its own hint and once with each trivial stroke, and reports
 * the levels whose hint does not win or whose trivial strokes win or cannot be drawn. CheckLevels
 * lays all the plays out as one flat list of jobs, hands it to PlayAll and finds each outcome
 * again by its position. PlaysOf, kPlaysALevel and the reading loop must therefore agree on the
 * order of the plays.
 */
#include "game/boot/level_check.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/app/trace_file.h"
#include "engine/core/log.h"
#include "game/boot/game_session.h"
#include "game/boot/play_jobs.h"
#include "game/boot/trivial_strokes.h"

namespace inkwall {
namespace {

// The plays of one level: its hint first, then each trivial stroke in order.
constexpr size_t kPlaysALevel = 1 + kTrivialStrokes.size();

// Counts levels, not plays: `hints` are those whose hint was drawn, `trivialLost` those where
// every trivial stroke was drawn and none won. `byStars` holds only levels whose hint won.
struct Summary {
  int levels = 0, hints = 0, hintsWon = 0, trivialLost = 0;
  int byStars[4] = {0, 0, 0, 0};
};

// Makes a short headless session just to ask it for the count, without the player's data.
int LevelCount(const GameContent& content) {
  engine::EngineOptions options;
  options.headless = true;
  return GameSession(content, options, engine::RunSetup{.playerData = false}).levelCount();
}

std::vector<int> IndicesToCheck(const GameContent& content, const LevelCheckDef& def) {
  const int count = LevelCount(content);
  // A level file takes precedence over a level index and gets the index after the last: 20 when
  // the game has levels 0 to 19.
  if (def.levelFile) return {count};
  if (def.level) {
    if (*def.level < 0 || *def.level >= count)
      throw std::out_of_range(
          fmt::format("no level index {}: the game has levels 0 to {}", *def.level, count - 1));
    return {*def.level};
  }
  std::vector<int> indices(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) indices[static_cast<size_t>(i)] = i;
  return indices;
}

// Each index adds one block of kPlaysALevel jobs, the hint's first. The strokes are functions
// because their points come from the session that plays the level, which does not exist yet.
std::vector<PlayJob> PlaysOf(const std::vector<int>& indices, const LevelCheckDef& def) {
  std::vector<PlayJob> jobs;
  for (int index : indices) {
    const LevelToPlay level{index, def.levelFile};
    jobs.push_back({level,
                    def.seed,
                    [](GameSession& session) { return session.HintPoints(); },
                    {{"level", index}, {"stroke", "hint"}}});
    for (const TrivialStrokeName& trivial : kTrivialStrokes)
      jobs.push_back({level,
                      def.seed,
                      [kind = trivial.kind](GameSession& session) { return TrivialStroke(kind, session); },
                      {{"level", index}, {"stroke", trivial.name}}});
  }
  return jobs;
}

}  // namespace

int CheckLevels(const GameContent& content, const LevelCheckDef& def, std::FILE* out) {
  // The game's own log lines would bury the check's: they go to the trace, or to standard
  // error when asked for.
  engine::Log::SetStderr(def.verbose);
  // Its destructor turns standard error back on however the function is left, also when an index
  // out of range throws just below.
  struct StderrBack {
    ~StderrBack() { engine::Log::SetStderr(true); }
  } stderrBack;
  const std::vector<int> indices = IndicesToCheck(content, def);
  std::unique_ptr<engine::TraceFile> trace;
  if (!def.tracePath.empty()) trace = std::make_unique<engine::TraceFile>(def.tracePath);
  // Without a trace path PlayAll gets a null trace. The outcomes are taken to come back in the
  // order of the jobs, whatever the number of workers.
  const std::vector<PlayOutcome> plays = PlayAll(content, PlaysOf(indices, def), def.workers, trace.get());
  if (trace) trace->Close(nlohmann::json::object());

  Summary summary;
  int failures = 0;
  for (size_t k = 0; k < indices.size(); ++k) {
    // With three trivial strokes a level has four plays, so for k = 2 the hint is plays[8] and the
    // trivial strokes are plays[9] to plays[11].
    const PlayOutcome& hint = plays[k * kPlaysALevel];
    std::vector<std::string> reasons;
    const bool hintWon = hint.won();
    if (!hintWon) reasons.push_back(fmt::format("the hint {}", OutcomeName(hint)));
    std::vector<std::string> trivialParts;
    bool trivialLost = true;
    for (size_t t = 0; t < kTrivialStrokes.size(); ++t) {
      const PlayOutcome& trivial = plays[k * kPlaysALevel + 1 + t];
      trivialParts.push_back(
          fmt::format("{} {} at {:.2f} s", kTrivialStrokes[t].name, OutcomeName(trivial), trivial.decidedAt));
      // A trivial stroke that could not be drawn proves nothing of the level.
      if (trivial.won() || !trivial.drawn) {
        trivialLost = false;
        reasons.push_back(fmt::format("{} {}", kTrivialStrokes[t].what, OutcomeName(trivial)));
      }
    }

    ++summary.levels;
    summary.hints += hint.drawn ? 1 : 0;
    summary.hintsWon += hintWon ? 1 : 0;
    summary.trivialLost += trivialLost ? 1 : 0;
    // The clamp keeps the index inside the four slots. Slot 0, a win without stars, has no line of
    // its own in the summary.
    if (hintWon) ++summary.byStars[std::clamp(hint.stars, 0, 3)];
    // A level counts once, however many reasons it has; this count is also what the function
    // returns.
    if (!reasons.empty()) ++failures;

    const std::string hintPart =
        fmt::format("hint {} at {:.2f} s, {} stars, ink left {:.0f}%", OutcomeName(hint), hint.decidedAt,
                    hint.stars, hint.inkLeft * 100);
    std::string failing;
    if (!reasons.empty()) failing = "  <- FAILS: " + fmt::format("{}", fmt::join(reasons, "; "));
    // Prints the level's index and not its place in this check: level 7 checked alone is still
    // "level 7", although k is 0.
    std::fprintf(out, "level %d: %s; trivial strokes: %s%s\n", indices[k], hintPart.c_str(),
                 fmt::format("{}", fmt::join(trivialParts, ", ")).c_str(), failing.c_str());
  }

  std::fprintf(out, "\n%-22s %5s\n", "summary", "levels");
  std::fprintf(out, "%-22s %5d\n", "checked", summary.levels);
  std::fprintf(out, "%-22s %5d\n", "hint wins", summary.hintsWon);
  for (int stars = 3; stars >= 1; --stars)
    std::fprintf(out, "%-22s %5d\n", fmt::format("  with {} star{}", stars, stars == 1 ? "" : "s").c_str(),
                 summary.byStars[stars]);
  std::fprintf(out, "%-22s %5d\n", "hint not drawn", summary.levels - summary.hints);
  std::fprintf(out, "%-22s %5d\n", "trivial strokes lose", summary.trivialLost);
  std::fprintf(out, "%-22s %5d\n", "failing", failures);
  return failures;
}

}  // namespace inkwall
