// What a window pays for a frame in which nothing changed (the game screen at rest, a
// paused level): the walk that finds the frame would look the same, against drawing it,
// on the software renderer at the reference size (./dev.sh bench 'Unchanged|Redrawn').
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench/support/shipped_game.h"
#include "engine/core/log.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/scene_renderer.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// Level 12 built and at rest: its first frame drawn, the game's time stopped.
struct LevelAtRest {
  LevelAtRest()
      : content(ShippedContent()),
        session(*content, HeadlessOptions(), {.playerData = false}),
        surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
        output(SDL_CreateSoftwareRenderer(surface.get())),
        renderer(output, ShippedSprites()) {
    session.PlayLevel(11);
    session.loop().Run(0.5);
    session.run().scene().time.timeScale = 0;
    renderer.DrawChanges(session.run().scene());
    renderer.DrawChanges(session.run().scene());
  }
  ~LevelAtRest() { SDL_DestroyRenderer(output); }

  std::unique_ptr<inkwall::GameContent> content;
  inkwall::GameSession session;
  engine::SurfacePtr surface;
  SDL_Renderer* output;
  engine::SceneRenderer renderer;
};

void BM_UnchangedFrame(benchmark::State& state) {
  LevelAtRest level;
  int drawn = 0;
  for (auto _ : state) drawn += !level.renderer.DrawChanges(level.session.run().scene()).empty();
  state.counters["drawn"] = benchmark::Counter(drawn, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_RedrawnFrame(benchmark::State& state) {
  LevelAtRest level;
  for (auto _ : state) {
    level.renderer.Draw(level.session.run().scene());
    SDL_RenderFlush(level.output);
  }
}
BENCHMARK(BM_RedrawnFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
