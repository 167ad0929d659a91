// The screens' speed (Release build: ./dev.sh bench Screens), each frame drawn by the
// software renderer at the reference 720 x 1280 as a window would show it:
//   StartToInteractiveHome  from loading the content to the first frame in which Play takes
//                           a press, split into the content, the loading bar's frames and
//                           what comes after the bar;
//   PageTurn                one page of the level select turned and drawn, its previews in
//                           the cache (the slowest turn is reported too);
//   PreviewDrawn            a frame's share of preview work when one is not cached yet (its
//                           picture is encoded on a worker thread).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/services/worker_tasks.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"
#include "game/progress/level_previews.h"
#include "game/progress/level_select.h"
#include "game/screens/ui_navigation.h"
#include "tests/support/temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A surface the size of the reference screen, drawn by the software renderer.
class Screen {
 public:
  Screen()
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
    engine::SceneRendererDef look;
    look.spriteFolder = std::filesystem::path(INKWALL_CONTENT_DIR) / "sprites";
    painter_ = std::make_unique<engine::SceneRenderer>(renderer_, look);
  }
  ~Screen() {
    painter_.reset();
    SDL_DestroyRenderer(renderer_);
  }
  void Draw(engine::Scene& scene) {
    painter_->Draw(scene);
    SDL_RenderFlush(renderer_);
  }

 private:
  engine::SurfacePtr surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<engine::SceneRenderer> painter_;
};

engine::EngineOptions Options(const test_support::TempFolder& data) {
  engine::EngineOptions options;
  options.headless = true;
  options.dataDir = data.path().string();
  return options;
}

// Home is up, no fade runs, and a press on Play goes to Play.
bool PlayTakesAPress(inkwall::GameSession& session) {
  const inkwall::UINavigation* navigation = inkwall::UINavigation::Instance();
  if (!navigation || !navigation->homePanel || !navigation->homePanel->activeSelf()) return false;
  if (navigation->fadePanel && navigation->fadePanel->activeSelf()) return false;
  engine::Transform* play = navigation->homePanel->transform().Find("PlayButton");
  if (!play) return false;
  const engine::Vec2 at = play->object().GetComponent<engine::RectTransform>()->screenRect().center();
  const engine::PointerClickHandler* handler = session.run().ui().HandlerAt(at);
  return handler && &handler->object() == &play->object() && handler->AcceptsPress();
}

void BM_StartToInteractiveHome(benchmark::State& state) {
  engine::Log::SetStderr(false);
  double content = 0, bar = 0, afterBar = 0, worstAfterBar = 0;
  for (auto _ : state) {
    // A first start: nothing in the data folder yet.
    test_support::TempFolder data;
    const auto start = Clock::now();
    const auto loaded = inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
    content += MillisecondsSince(start);
    const auto barStart = Clock::now();
    inkwall::GameSession session(*loaded, Options(data), {.playerData = true}, nullptr,
                                 inkwall::Opening::Loading);
    Screen screen;
    screen.Draw(session.run().scene());
    while (!inkwall::UINavigation::Instance()) {
      session.loop().Frame();
      screen.Draw(session.run().scene());
    }
    bar += MillisecondsSince(barStart);
    const auto gameLoaded = Clock::now();
    while (!PlayTakesAPress(session)) {
      session.loop().Frame();
      screen.Draw(session.run().scene());
    }
    const double after = MillisecondsSince(gameLoaded);
    afterBar += after;
    worstAfterBar = std::max(worstAfterBar, after);
  }
  const auto n = static_cast<double>(state.iterations());
  state.counters["content_ms"] = content / n;
  state.counters["bar_frames_ms"] = bar / n;
  state.counters["after_bar_ms"] = afterBar / n;
  state.counters["after_bar_worst_ms"] = worstAfterBar;
}
BENCHMARK(BM_StartToInteractiveHome)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PageTurn(benchmark::State& state) {
  engine::Log::SetStderr(false);
  test_support::TempFolder data;
  const auto loaded = inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
  inkwall::GameSession session(*loaded, Options(data), {.playerData = true});
  Screen screen;
  session.run().scene().FindSystem<inkwall::LevelPreviews>()->MakeAll();
  // Every tile unlocked, so that every one shows its preview.
  inkwall::UINavigation::Instance()->IstestMode = true;
  session.run().ui().ClickNamed("LevelsButton");
  for (int i = 0; i < 30; ++i) {
    session.loop().Frame();
    screen.Draw(session.run().scene());
  }
  auto& grid = *inkwall::UINavigation::Instance()->selectLevelPanel->GetComponent<inkwall::LevelSelect>();
  double worst = 0;
  bool forward = true;
  for (auto _ : state) {
    const auto start = Clock::now();
    // Back and forth over the first pages, where the game's levels are.
    forward ? grid.NextClick() : grid.PreviosClick();
    forward = !forward;
    session.loop().Frame();
    screen.Draw(session.run().scene());
    worst = std::max(worst, MillisecondsSince(start));
  }
  state.counters["worst_ms"] = worst;
}
BENCHMARK(BM_PageTurn)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_PreviewDrawn(benchmark::State& state) {
  engine::Log::SetStderr(false);
  // Pictures are encoded off the main thread, as in the game.
  engine::WorkerTasks tasks;
  engine::AsyncTasks::Use(&tasks);
  const auto loaded = inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    test_support::TempFolder data;
    inkwall::GameSession session(*loaded, Options(data), {.playerData = true});
    auto& previews = *session.run().scene().FindSystem<inkwall::LevelPreviews>();
    // The level select asks for the first level's preview; the first frame readies the drawing.
    previews.Picture(0);
    previews.MakeDue();
    const int drawn = previews.drawnCount();
    state.ResumeTiming();
    const auto start = Clock::now();
    previews.MakeDue();
    worst = std::max(worst, MillisecondsSince(start));
    if (previews.drawnCount() != drawn + 1) state.SkipWithError("no preview was drawn");
  }
  state.counters["worst_ms"] = worst;
  engine::AsyncTasks::Use(nullptr);
}
BENCHMARK(BM_PreviewDrawn)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
