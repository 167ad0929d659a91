// Headless play speed in game seconds simulated per wall second, each level played from its
// start to its hint's win (Release build: ./dev.sh bench Play):
//   PlayHeaviestLevel  the shipped level with the most bees (bench/support/heaviest_level.h);
//                      it fails unless the play released every one of them;
//   PlayEveryLevel     every shipped level, each the median of three plays: the slowest, the
//                      median, and what a bee costs: the slope of the line fitted through each
//                      level's wall milliseconds a game second against its bees.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "bench/support/heaviest_level.h"
#include "bench/support/shipped_game.h"
#include "game/boot/game_session.h"

namespace {

struct PlayTiming {
  double wallSeconds = 0;
  double gameSeconds = 0;
  bool won = false;
  int bees = 0;
};

PlayTiming PlayWithHint(const inkwall::GameContent& content, int level) {
  inkwall::GameSession session(content, HeadlessOptions(), {.playerData = false});
  const auto start = std::chrono::steady_clock::now();
  session.PlayLevel(level);
  session.DrawStroke(session.HintPoints());
  session.PlayOut(0, 60);
  PlayTiming timing;
  timing.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  timing.gameSeconds = session.run().scene().time.time;
  timing.won = session.stage() == inkwall::GameStage::win;
  timing.bees = BeesReleased(session.run().scene());
  return timing;
}

void BM_PlayHeaviestLevel(benchmark::State& state) {
  const auto content = ShippedContent();
  const HeavyLevel heaviest = HeaviestLevel(*content);
  if (heaviest.index < 0) {
    state.SkipWithError("no shipped level has bees");
    return;
  }
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    const PlayTiming play = PlayWithHint(*content, heaviest.index);
    wallSeconds += play.wallSeconds;
    gameSeconds += play.gameSeconds;
    if (!play.won) state.SkipWithError("the hint did not win");
    if (play.bees != heaviest.bees)
      state.SkipWithError(("the level released " + std::to_string(play.bees) + " of its " +
                           std::to_string(heaviest.bees) + " bees")
                              .c_str());
  }
  state.SetLabel("level " + std::to_string(heaviest.index) + ", " + std::to_string(heaviest.bees) + " bees");
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
  state.counters["wall_ms_per_game_s"] = 1000 * wallSeconds / gameSeconds;
}
BENCHMARK(BM_PlayHeaviestLevel)->Unit(benchmark::kMillisecond)->Iterations(5);

struct LevelCost {
  int level = 0;
  int bees = 0;
  double wallMsPerGameSecond = 0;
};

// The slope of the least-squares line through each level's cost against its bees.
double CostOfABee(const std::vector<LevelCost>& costs) {
  double meanBees = 0, meanCost = 0;
  for (const LevelCost& cost : costs) {
    meanBees += cost.bees;
    meanCost += cost.wallMsPerGameSecond;
  }
  meanBees /= static_cast<double>(costs.size());
  meanCost /= static_cast<double>(costs.size());
  double covariance = 0, variance = 0;
  for (const LevelCost& cost : costs) {
    covariance += (cost.bees - meanBees) * (cost.wallMsPerGameSecond - meanCost);
    variance += (cost.bees - meanBees) * (cost.bees - meanBees);
  }
  return variance > 0 ? covariance / variance : 0;
}

void BM_PlayEveryLevel(benchmark::State& state) {
  constexpr int kPlays = 3;
  const auto content = ShippedContent();
  const int levels = static_cast<int>(inkwall::ShippedLevels(*content).size());
  std::vector<LevelCost> costs;
  for (auto _ : state) {
    costs.clear();
    for (int level = 0; level < levels; ++level) {
      std::vector<double> walls;
      PlayTiming play;
      for (int i = 0; i < kPlays; ++i) {
        play = PlayWithHint(*content, level);
        walls.push_back(play.wallSeconds);
        if (!play.won) state.SkipWithError(("the hint of level " + std::to_string(level) + " lost").c_str());
      }
      std::nth_element(walls.begin(), walls.begin() + kPlays / 2, walls.end());
      costs.push_back({level, play.bees, 1000 * walls[kPlays / 2] / play.gameSeconds});
    }
  }
  if (costs.empty()) {
    state.SkipWithError("the content has no levels");
    return;
  }
  std::sort(costs.begin(), costs.end(), [](const LevelCost& a, const LevelCost& b) {
    return a.wallMsPerGameSecond > b.wallMsPerGameSecond;
  });
  const LevelCost& slowest = costs.front();
  state.SetLabel("slowest: level " + std::to_string(slowest.level) + ", " + std::to_string(slowest.bees) +
                 " bees");
  state.counters["levels"] = static_cast<double>(costs.size());
  state.counters["slowest_game_s_per_wall_s"] = 1000 / slowest.wallMsPerGameSecond;
  state.counters["median_game_s_per_wall_s"] = 1000 / costs[costs.size() / 2].wallMsPerGameSecond;
  state.counters["bee_ms_per_game_s"] = CostOfABee(costs);
}
BENCHMARK(BM_PlayEveryLevel)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
