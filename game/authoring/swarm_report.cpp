/*
 * Each level gets its own headless session: the hint is drawn first, then frames run one by one
 * with a meter sample after each, until the level is won, lost or out of time. The report repeats
 * this for its indices with one seed and prints the figures as each level ends.
 */
#include "game/authoring/swarm_report.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/boot/game_session.h"

namespace inkwall {
namespace {

constexpr double kLongestPlay = 60;

}  // namespace

SwarmFigures MeasureSwarm(const GameContent& content, int index, uint32_t seed) {
  engine::EngineOptions options;
  options.headless = true;
  options.seed = seed;
  GameSession session(content, options, engine::RunSetup{.playerData = false});
  session.PlayLevel(index);
  session.DrawStroke(session.HintPoints());
  SwarmMeter meter;
  // A reference, so the loop test and each sample read what the latest frame left.
  const engine::Time& time = session.run().scene().time;
  // The cap is held against the scene's own clock, so any time spent by the two calls above counts
  // too.
  while (time.unscaledTime < kLongestPlay) {
    session.loop().Frame();
    meter.Sample(time.deltaTime);
    if (session.stage() == GameStage::win || session.stage() == GameStage::lose) break;
  }
  return meter.Figures();
}

void ReportSwarm(const GameContent& content, std::vector<int> levels, uint32_t seed, std::FILE* out) {
  engine::Log::SetStderr(false);
  // Restores the log on every way out of the function, a throw from a session included.
  struct StderrBack {
    ~StderrBack() { engine::Log::SetStderr(true); }
  } stderrBack;
  // The list is a copy of the caller's, so it can be filled here: three shipped levels give 0, 1,
  // 2.
  if (levels.empty()) {
    const int count = static_cast<int>(ShippedLevels(content).size());
    for (int index = 0; index < count; ++index) levels.push_back(index);
  }
  for (int index : levels) {
    const SwarmFigures f = MeasureSwarm(content, index, seed);
    std::fprintf(out,
                 "level %d: %d bees, attack speed %.2f u/s, first contact %.2f s after release (each bee: "
                 "median %.2f s, %d touched), %.2f touches a bee-second, still %.1f%% (longest %.2f s)\n",
                 index, f.bees, f.meanAttackSpeed, f.firstContact, f.medianContact, f.touched,
                 f.touchesPerBeeSecond, f.stillShare * 100, f.longestStill);
  }
}

}  // namespace inkwall
