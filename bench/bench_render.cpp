// Frames of the heaviest level in play (the most bees, as the content counts them: sprites
// from SVG, the stroke, masks, the UI and its text) at the reference size, on the software
// renderer and, where the machine has one, the accelerated one: each the game's whole frame
// (its update, then its drawing, of the whole picture or, as a window draws, of what changed),
// against the very same drawing calls made straight through SDL, which must draw the same
// pixels; against bare SDL drawing a full casual scene; and a frame of the shop's card popping
// in, its labels set at every size they grow through (Release build: ./dev.sh bench
// 'Frame|CasualScene').
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/heaviest_level.h"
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
// Measured from this long after the hint's stroke (the bees out of their hives, the countdown
// running) until this long, when the level starts again: its countdown of ten seconds never
// ends inside the measurement.
constexpr double kFromSeconds = 2, kUntilSeconds = 9.5;

// Where a frame goes: SDL's software renderer on a reference-sized surface, or the
// accelerated renderer of a hidden reference-sized window on the offscreen video driver.
enum Drawing { kSoftware, kAccelerated };
// How the frame is drawn: all of it, or only what changed since the frame before.
enum Extent { kWhole, kChanges };

struct Output {
  explicit Output(int drawing) {
    if (drawing == kSoftware) {
      surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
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

// The heaviest level in play from kFromSeconds after its hint's stroke, and a renderer that
// has drawn it once, so every sprite is rasterised.
struct LevelInPlay {
  LevelInPlay(int drawing, int extent)
      : content(ShippedContent()),
        heaviest(HeaviestLevel(*content)),
        session(*content, HeadlessOptions(), {.playerData = false}),
        output(drawing),
        changes(extent == kChanges) {
    if (heaviest.index >= 0 && output.renderer) Start();
  }
  void Start() {
    session.PlayLevel(heaviest.index);
    playFrom = session.DrawStroke(session.HintPoints()) + kFromSeconds;
    session.loop().Run(playFrom);
    renderer.Draw(session.run().scene());
  }
  // One whole frame: update and physics, then drawing (without waiting for a display).
  void Frame() {
    session.loop().Frame();
    if (changes)
      changed = renderer.DrawChanges(session.run().scene());
    else
      renderer.Draw(session.run().scene());
    output.Finish();
  }
  double played() { return session.run().scene().time.unscaledTime - playFrom; }
  bool inPlay() const { return session.stage() == inkwall::GameStage::playing; }
  int released() { return BeesReleased(session.run().scene()); }

  std::unique_ptr<inkwall::GameContent> content;
  HeavyLevel heaviest;
  inkwall::GameSession session;
  Output output;
  bool changes;
  engine::SceneRenderer renderer{output.renderer, ShippedSprites()};
  double playFrom = 0;
  std::vector<SDL_Rect> changed;
};

// Both drawings, whole and by changes.
void EveryDrawing(benchmark::internal::Benchmark* b) {
  b->ArgNames({"accelerated", "changes"});
  for (int drawing : {kSoftware, kAccelerated})
    for (int extent : {kWhole, kChanges}) b->Args({drawing, extent});
  b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
}

// Skips with the reason when the level cannot be measured as the benchmark says.
bool Refused(benchmark::State& state, const LevelInPlay& level) {
  if (level.heaviest.index < 0)
    state.SkipWithError("no shipped level has bees");
  else if (!level.output.renderer)
    state.SkipWithError("no accelerated renderer on this machine");
  else
    return false;
  return true;
}

void BM_SceneFrame(benchmark::State& state) {
  LevelInPlay level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (Refused(state, level)) return;
  const int rasterisedBefore = level.renderer.sprites().rasterisations();
  int outOfPlay = 0, mostOut = 0;
  int64_t pixels = 0;
  for (auto _ : state) {
    if (level.played() >= kUntilSeconds - kFromSeconds) {
      state.PauseTiming();
      mostOut = std::max(mostOut, level.released());
      level.Start();
      state.ResumeTiming();
    }
    level.Frame();
    outOfPlay += !level.inPlay();
    pixels += level.renderer.lastWork().pixels;
  }
  mostOut = std::max(mostOut, level.released());
  // What it names: frames of that level in play, with its bees out of their hives.
  if (outOfPlay > 0)
    state.SkipWithError((std::to_string(outOfPlay) + " of the frames were not of the level in play").c_str());
  else if (mostOut == 0)
    state.SkipWithError("no bee left its hive while the level was measured");
  state.SetLabel(level.output.Name() + ", level " + std::to_string(level.heaviest.index));
  state.counters["bees"] = level.heaviest.bees;
  state.counters["bees_out"] = mostOut;
  state.counters["renderers"] =
      static_cast<double>(level.session.run().scene().FindObjectsOfType<engine::Renderer>().size());
  state.counters["drawn_px"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kAvgIterations);
  // SVGs rasterised again while playing: sizes outside the cache's tolerance.
  state.counters["rasterised"] = benchmark::Counter(
      level.renderer.sprites().rasterisations() - rasterisedBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SceneFrame)->Apply(EveryDrawing);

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
// in between — the same sprites, tints, clips, triangles, texts and copies into textures,
// and no update. On the software renderer the calls, made again over a spoilt picture, must
// draw the very pixels the frame drew, or the benchmark fails: then they are all of its calls.
void BM_SameFrameBareSdl(benchmark::State& state) {
  LevelInPlay level(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  if (Refused(state, level)) return;
  level.Frame();
  RecordedSdlCalls calls;
  level.Frame();
  calls.Stop();
  if (SDL_Surface* picture = level.output.surface.get()) {
    const std::vector<SDL_Rect> drawn =
        level.changes ? level.changed : std::vector<SDL_Rect>{{0, 0, picture->w, picture->h}};
    const engine::SurfacePtr frame(SDL_DuplicateSurface(picture));
    for (const SDL_Rect& area : drawn) SDL_FillRect(picture, &area, SDL_MapRGB(picture->format, 255, 0, 255));
    calls.Replay();
    level.output.Finish();
    int differ = 0;
    for (int y = 0; y < picture->h; ++y)
      differ += std::memcmp(static_cast<const Uint8*>(picture->pixels) + y * picture->pitch,
                            static_cast<const Uint8*>(frame->pixels) + y * frame->pitch, picture->w * 4) != 0;
    if (differ > 0) {
      state.SkipWithError(
          (std::to_string(differ) + " rows differ from the frame: calls are missing").c_str());
      return;
    }
  }
  for (auto _ : state) {
    calls.Replay();
    level.output.Finish();
  }
  state.SetLabel(level.output.Name() + ", level " + std::to_string(level.heaviest.index));
  state.counters["calls"] = static_cast<double>(calls.size());
}
BENCHMARK(BM_SameFrameBareSdl)->Apply(EveryDrawing);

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
