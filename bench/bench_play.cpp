// Headless play speed: the heaviest shipped level (most bees) from its hint stroke to the
// win, as game seconds simulated per wall second (Release build: ./dev.sh bench Play).
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/log.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"

namespace {

void BM_PlayHeaviestLevel(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const auto content = inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
  engine::EngineOptions options;
  options.headless = true;
  const int heaviest = static_cast<int>(state.range(0));
  double gameSeconds = 0, wallSeconds = 0;
  for (auto _ : state) {
    inkwall::GameSession session(*content, options, {.playerData = false});
    session.PlayLevel(heaviest);
    session.DrawStroke(session.HintPoints());
    const auto start = std::chrono::steady_clock::now();
    session.PlayOut(0, 60);
    wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    gameSeconds += session.run().scene().time.time;
    if (session.stage() != inkwall::GameStage::win) state.SkipWithError("the hint did not win");
  }
  state.counters["game_s_per_wall_s"] = gameSeconds / wallSeconds;
}
// Level index 11: two dogs under three hives of five bees. Level index 13, the heaviest of the
// levels with hazards and props: two hives of six bees at a roof, a falling crate and the stroke.
BENCHMARK(BM_PlayHeaviestLevel)->Arg(11)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
