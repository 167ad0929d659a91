// One drawn frame of the heaviest level in play (sprites from SVG, the stroke, masks, the
// UI and its text) on the software renderer at the reference size, against bare SDL
// drawing as many textured quads and a clear (Release build: ./dev.sh bench Frame).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/scene_renderer.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

// A software renderer on a reference-sized surface, for both benchmarks.
struct Output {
  engine::SurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)};
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  ~Output() { SDL_DestroyRenderer(renderer); }
};

void BM_SceneFrame(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const auto content = inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
  engine::EngineOptions options;
  options.headless = true;
  inkwall::GameSession session(*content, options, false);
  session.PlayLevel(static_cast<int>(state.range(0)));
  session.DrawStroke(session.HintPoints());
  session.loop().Run(2);  // bees out of their hives, the countdown running

  Output output;
  engine::SceneRendererDef def;
  def.spriteFolder = std::filesystem::path(INKWALL_CONTENT_DIR) / "sprites";
  engine::SceneRenderer renderer(output.renderer, def);
  renderer.Draw(session.run().scene());  // the first frame rasterises every sprite
  for (auto _ : state) {
    renderer.Draw(session.run().scene());
    SDL_RenderFlush(output.renderer);
  }
  state.counters["renderers"] =
      static_cast<double>(session.run().scene().FindObjectsOfType<engine::Renderer>().size());
}
BENCHMARK(BM_SceneFrame)->Arg(11)->Unit(benchmark::kMillisecond);

// The floor under a frame: clear the output and copy `n` 96-pixel textured quads.
void BM_BareSdlFrame(benchmark::State& state) {
  Output output;
  engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, 96, 96, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(pixels.get(), nullptr, 0xffcc8844);
  SDL_Texture* texture = SDL_CreateTextureFromSurface(output.renderer, pixels.get());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SDL_SetRenderDrawColor(output.renderer, 191, 230, 242, 255);
    SDL_RenderClear(output.renderer);
    for (int i = 0; i < n; ++i) {
      const SDL_FRect where{static_cast<float>(i * 37 % (kWidth - 96)), static_cast<float>(i * 53 % (kHeight - 96)),
                            96, 96};
      SDL_RenderCopyF(output.renderer, texture, nullptr, &where);
    }
    SDL_RenderFlush(output.renderer);
  }
  SDL_DestroyTexture(texture);
}
BENCHMARK(BM_BareSdlFrame)->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
