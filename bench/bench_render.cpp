// One frame of the heaviest level in play (sprites from SVG, the stroke, masks, the UI and
// its text) on the software renderer at the reference size, against the very same drawing
// calls made straight through SDL, and against bare SDL drawing a full casual scene; and a
// frame of the shop's card popping in, its labels set at every size they grow through
// (Release build: ./dev.sh bench 'Frame|CasualScene').
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/recorded_sdl_calls.h"
#include "bench/support/shipped_game.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/ui/ui_input.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;
constexpr int kHeaviestLevel = 11;

// Where a frame goes: SDL's software renderer on a reference-sized surface, or the
// accelerated renderer of a hidden reference-sized window on the offscreen video driver.
enum Drawing { kSoftware, kAccelerated };

struct Output {
  explicit Output(int drawing) {
    if (drawing == kSoftware) {
      surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
      renderer = SDL_CreateSoftwareRenderer(surface.get());
      return;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
    if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  }
  ~Output() {
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  // Until every queued call is drawn: an accelerated renderer draws later otherwise.
  void Finish() const {
    SDL_RenderFlush(renderer);
    if (!window) return;
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  }
  std::string Name() const {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    return info.name ? info.name : "?";
  }

  engine::SurfacePtr surface;
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
};

// A level two seconds after its hint stroke was drawn (the bees out of their hives, the
// countdown running), and a renderer that has drawn it once, so every sprite is rasterised.
struct LevelInPlay {
  LevelInPlay(int level, int drawing)
      : content(ShippedContent()),
        session(*content, HeadlessOptions(), {.playerData = false}),
        output(drawing) {
    session.PlayLevel(level);
    session.DrawStroke(session.HintPoints());
    session.loop().Run(2);
    if (output.renderer) renderer.Draw(session.run().scene());
  }
  // One whole frame: update and physics, then drawing (without waiting for a display).
  void Frame() {
    session.loop().Frame();
    renderer.Draw(session.run().scene());
    output.Finish();
  }

  std::unique_ptr<inkwall::GameContent> content;
  inkwall::GameSession session;
  Output output;
  engine::SceneRenderer renderer{output.renderer, ShippedSprites()};
};

// Both drawings, for the heaviest level: the software renderer and, where the machine has
// one, the accelerated renderer.
void BothDrawings(benchmark::internal::Benchmark* b) {
  b->ArgNames({"level", "accelerated"});
  b->Args({kHeaviestLevel, kSoftware})->Args({kHeaviestLevel, kAccelerated});
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

void BM_SceneFrame(benchmark::State& state) {
  LevelInPlay level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!level.output.renderer) {
    state.SkipWithError("no accelerated renderer on this machine");
    return;
  }
  const int rasterisedBefore = level.renderer.sprites().rasterisations();
  for (auto _ : state) level.Frame();
  state.SetLabel(level.output.Name());
  state.counters["renderers"] =
      static_cast<double>(level.session.run().scene().FindObjectsOfType<engine::Renderer>().size());
  // SVGs rasterised again while playing: sizes outside the cache's tolerance.
  state.counters["rasterised"] = benchmark::Counter(
      level.renderer.sprites().rasterisations() - rasterisedBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneFrame)->Apply(BothDrawings);

// The shop's card popping in over home (its 0.35 s, 21 frames, again and again), when every
// label of the card is set anew at the size it grows through, against the shop at rest,
// whose labels are drawn from the textures set a frame before. Software drawing.
void BM_ShopFrame(benchmark::State& state) {
  constexpr int kPopFrames = 21;
  const bool popping = state.range(0) != 0;
  auto content = ShippedContent();
  inkwall::GameSession session(*content, HeadlessOptions(), {.playerData = false});
  const Output output(kSoftware);
  engine::SceneRenderer renderer(output.renderer, ShippedSprites());
  engine::Scene& scene = session.run().scene();
  engine::Object* shop = nullptr;
  for (const auto& root : scene.roots())
    if (engine::Transform* found = root->transform().Find("Shop")) shop = &found->object();
  session.loop().Run(1);
  const auto open = [&] {
    if (shop) shop->SetActive(false);
    session.run().ui().ClickNamed("ShopButton");
  };
  open();
  if (!popping) session.loop().Run(2);
  int frame = 0;
  for (auto _ : state) {
    if (popping && frame++ == kPopFrames) {
      state.PauseTiming();
      open();
      frame = 1;
      state.ResumeTiming();
    }
    session.loop().Frame();
    renderer.Draw(scene);
    output.Finish();
  }
  state.SetLabel(shop && shop->activeSelf() ? "shop shown" : "no shop");
}
BENCHMARK(BM_ShopFrame)
    ->ArgNames({"popping"})
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The floor under that frame: the SDL calls one frame of it made, made again with nothing
// in between — the same sprites, tints, clips, triangles and texts, and no update.
void BM_SameFrameBareSdl(benchmark::State& state) {
  LevelInPlay level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (!level.output.renderer) {
    state.SkipWithError("no accelerated renderer on this machine");
    return;
  }
  level.Frame();
  RecordedSdlCalls calls;
  level.Frame();
  calls.Stop();
  for (auto _ : state) {
    calls.Replay();
    level.output.Finish();
  }
  state.SetLabel(level.output.Name());
  state.counters["calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_SameFrameBareSdl)->Apply(BothDrawings);

// A full casual scene straight through SDL's calls: a full-screen background, `n` 96-pixel
// sprites, a stroke of `points` points as triangles, and five labels, all blended.
void BM_CasualSceneBareSdl(benchmark::State& state) {
  const Output output(kSoftware);
  auto texture = [&](int w, int h, uint32_t argb) {
    engine::SurfacePtr pixels(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(pixels.get(), nullptr, argb);
    SDL_Texture* made = SDL_CreateTextureFromSurface(output.renderer, pixels.get());
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    return made;
  };
  SDL_Texture* background = texture(kWidth, kHeight, 0xffbfe6f2);
  SDL_Texture* sprite = texture(96, 96, 0xffcc8844);
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(engine::TextCache::kDefaultFont, 40);
  std::vector<SDL_Texture*> labels;
  for (const char* text : {"LEVEL 12", "9", "25", "0", "Inkwall"}) {
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text, SDL_Color{43, 45, 66, 255});
    labels.push_back(SDL_CreateTextureFromSurface(output.renderer, rendered));
    SDL_FreeSurface(rendered);
  }
  // A wavy stroke 18 pixels wide: one quad (two triangles) a segment.
  std::vector<SDL_Vertex> strip;
  const SDL_Color ink{43, 45, 66, 255};
  const int points = static_cast<int>(state.range(1));
  for (int i = 0; i < points; ++i) {
    const float step = 600.0f / static_cast<float>(points);
    const float x0 = 60 + i * step, x1 = x0 + step;
    const float y0 = 800 + 120 * std::sin(i * 0.01f), y1 = 800 + 120 * std::sin((i + 1) * 0.01f);
    const SDL_Vertex a{{x0, y0 - 9}, ink, {}}, b{{x0, y0 + 9}, ink, {}}, c{{x1, y1 - 9}, ink, {}},
        d{{x1, y1 + 9}, ink, {}};
    strip.insert(strip.end(), {a, b, c, b, d, c});
  }
  const int n = static_cast<int>(state.range(0));
  for (auto _ : state) {
    SDL_RenderClear(output.renderer);
    SDL_RenderCopy(output.renderer, background, nullptr, nullptr);
    for (int i = 0; i < n; ++i) {
      const SDL_FRect where{static_cast<float>(i * 37 % (kWidth - 96)),
                            static_cast<float>(i * 53 % (kHeight - 96)), 96, 96};
      SDL_RenderCopyF(output.renderer, sprite, nullptr, &where);
    }
    SDL_RenderGeometry(output.renderer, nullptr, strip.data(), static_cast<int>(strip.size()), nullptr, 0);
    for (size_t i = 0; i < labels.size(); ++i) {
      int w = 0, h = 0;
      SDL_QueryTexture(labels[i], nullptr, nullptr, &w, &h);
      const SDL_Rect where{40, 40 + static_cast<int>(i) * 60, w, h};
      SDL_RenderCopy(output.renderer, labels[i], nullptr, &where);
    }
    output.Finish();
  }
  for (SDL_Texture* label : labels) SDL_DestroyTexture(label);
  TTF_CloseFont(font);
  SDL_DestroyTexture(sprite);
  SDL_DestroyTexture(background);
}
BENCHMARK(BM_CasualSceneBareSdl)
    ->Args({60, 2000})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
