// check-levels over the whole shipped list with every check (the hint, the trivial strokes,
// the near-copy measure, the screen's rules, the mechanics and the curve), in wall time: the
// plays run in child processes, one a core unless the argument names how many
// (Release build: ./dev.sh bench CheckLevels).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/core/log.h"
#include "game/authoring/level_check.h"
#include "game/authoring/level_run.h"
#include "game/boot/game_content.h"

namespace {

void BM_CheckLevels(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const auto content = inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
  const inkwall::LevelCheckDef def{.workers = static_cast<int>(state.range(0))};
  state.counters["levels"] = static_cast<double>(inkwall::ShippedLevels(*content).size());
  std::FILE* devNull = std::fopen("/dev/null", "w");
  int failing = 0;
  for (auto _ : state) failing = inkwall::CheckLevels(*content, def, devNull);
  std::fclose(devNull);
  if (failing != 0) state.SkipWithError("a level fails its checks");
}
// Every core, and the two cores of a CI machine.
BENCHMARK(BM_CheckLevels)->Arg(0)->Arg(2)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
