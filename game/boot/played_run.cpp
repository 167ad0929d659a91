#include "game/boot/played_run.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <vector>

#ifdef __EMSCRIPTEN__
#include "engine/app/browser/browser_frames.h"
#endif
#include "engine/app/renderer_choice.h"
#include "engine/app/screenshots.h"
#include "engine/app/sdl_window.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/sdl/sdl_mixer_backend.h"
#include "engine/audio/sounds_ahead.h"
#include "engine/core/log.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/services/sdl/sdl_rumble_vibrator.h"
#include "game/boot/demo_tour.h"
#include "game/boot/game_session.h"
#include "game/boot/level_choice.h"
#include "game/boot/sprite_preparation.h"
#include "game/boot/stroke_script.h"
#include "game/services/service_settings.h"

namespace inkwall {
namespace {

// Seconds the run goes on after a level is decided, so that the result is shown.
constexpr double kAfterTheEnd = 1.5;
// A headless level that nothing decides stops here.
constexpr double kHeadlessLimit = 120;

using Clock = engine::FrameStats::Clock;

// What a played run holds while its frames go on, in the order it is made (and the reverse
// of the order it goes). It lives on the heap: in the browser its frames go on after main()
// has returned.
class PlayedRun {
 public:
  PlayedRun(const ProgramOptions& options, Clock::time_point programStart)
      : options_(options), programStart_(programStart), stats_(programStart) {}

  // Loads the content and checks every option against it; nothing is opened yet.
  void Prepare() {
    const PlayOptions& play = options_.play;
    CheckPlayOptions(play);
    content_ = LoadGameContent(ContentFolderOf(play));
    levelFiles_ = std::make_unique<engine::TemplateLibrary>(content_->registry, content_->library);
    level_ = ChooseLevel(play, *content_, *levelFiles_);
    if (play.stroke) stroke_ = ParseStroke(*play.stroke);
    settings_ = ServiceSettings::Load(
        content_->folder / ServiceSettings::kFileName,
        play.configFile.empty() ? std::nullopt : std::optional<std::filesystem::path>(play.configFile));
  }

  // The window, and with it the sound device and a rumbling controller; headless, none.
  void OpenDevices() {
    if (!options_.engine.headless) {
      auto opened = engine::SdlWindow::Open(
          "Inkwall", engine::RendererChoice::Parse(options_.engine.renderer, "--renderer"));
      if (opened)
        window_ = std::move(*opened);
      else
        engine::Log::Warning("no display (" + opened.reason() + "): running headless");
    }
    // Sound only with a window: headless runs stay silent on the null backend.
    if (!window_) return;
    auto audio = engine::SdlMixerBackend::Open();
    if (audio)
      audio_ = std::move(*audio);
    else
      engine::Log::Warning("no audio device (" + audio.reason() + "): the game runs silent");
    // Sounds are made (or read from the cache) behind the start, before they are first played.
    if (audio_) soundsAhead_.emplace(engine::AudioClips::All());
    // A rumbling game controller stands in for a phone's vibrator.
    auto rumble = engine::SdlRumbleVibrator::Open();
    if (rumble)
      vibrator_ = std::move(*rumble);
    else
      engine::Log::Info("no rumble device (" + rumble.reason() + "): vibrations are traced only");
  }

  // Without a window and without anything asked for, the demo tours the screens.
  bool toursTheScreens() const { return !window_ && !level_.chosen() && options_.engine.seconds <= 0; }
  int TourTheScreens() { return RunDemoTour(*content_, options_.engine, &*settings_, stdout); }

  // The run itself, with its pictures and a window's renderer; then the level and the
  // stroke asked for. A level asked for starts at once; otherwise the game opens as a player
  // starts it.
  void Start() {
    engine::SceneRendererDef look;
    look.spriteFolder = content_->folder / "sprites";
    screenshots_.emplace(look);
    for (size_t i = 0; i < options_.play.screenshots.size(); ++i)
      screenshots_->Add(options_.play.screenshotTimes[i], options_.play.screenshots[i]);
    GameSession& session = session_.emplace(
        *content_, options_.engine,
        engine::RunSetup{.playerData = true, .audio = audio_.get(), .vibrator = vibrator_.get()}, &*settings_,
        level_.chosen() ? Opening::Game : Opening::Loading);
    session.loop().TakeScreenshots(*screenshots_);
    if (options_.engine.frameStats) session.loop().MeasureFrames(stats_);
    if (window_) ShowInWindow(look);

    if (level_.file)
      session.PlayTemplate(*level_.file, options_.play.attempt);
    else if (level_.index)
      session.PlayLevel(*level_.index, options_.play.attempt);
    if (!stroke_.empty())
      session.DrawStroke(stroke_);
    else if (options_.play.hint)
      session.DrawStroke(session.HintPoints());
    if (options_.engine.frameStats)
      std::printf("start: ready to show the game %.0f ms after the program started\n",
                  std::chrono::duration<double, std::milli>(Clock::now() - programStart_).count());
  }

  // Plays the frames: for the seconds asked for, in a window until it closes, or headless
  // until the level is decided and its result shown. In the browser the page plays them.
  static int PlayOn(std::unique_ptr<PlayedRun> run) {
    const engine::EngineOptions& options = run->options_.engine;
    GameSession& session = *run->session_;
    if (options.seconds > 0 || run->window_ || !run->level_.chosen()) {
#ifdef __EMSCRIPTEN__
      engine::HandFramesToBrowser(session.loop(), options.seconds,
                                  [ended = std::shared_ptr<PlayedRun>(std::move(run))] { ended->End(); });
      return 0;
#else
      session.loop().Run(options.seconds);
#endif
    } else {
      session.PlayOut(kAfterTheEnd, kHeadlessLimit);
    }
    run->End();
    return 0;
  }

 private:
  void ShowInWindow(const engine::SceneRendererDef& look) {
    GameSession& session = *session_;
    renderer_ = std::make_unique<engine::SceneRenderer>(window_->renderer(), look);
    // Every sprite the game can show is rasterised before the first frame, on worker
    // threads; sizes met later are made while the nearest one stands in.
    renderer_->sprites().SetLiveDrawing(true);
    renderer_->Prepare(GameSpriteUses(*content_, session.run().scene()));
    renderer_->FinishPreparing();
    // The window's events are the input, unless a script draws; then they only tell a close.
    const bool scripted = !options_.engine.inputPath.empty() || !stroke_.empty() || options_.play.hint;
    session.loop().ShowIn(*window_, *renderer_, !scripted);
  }

  // The pictures still due, the trace's closing summary and the frame figures.
  void End() {
    screenshots_->TakeAll(session_->run().scene());
    session_->run().Finish();
    if (options_.engine.frameStats && window_)
      std::printf("%s\n", engine::FrameStats::Line(stats_.Summarise()).c_str());
  }

  const ProgramOptions options_;
  const Clock::time_point programStart_;
  engine::FrameStats stats_;
  // Loaded first, so that it outlives the scene whose objects refer to its templates.
  std::unique_ptr<GameContent> content_;
  std::unique_ptr<engine::TemplateLibrary> levelFiles_;
  LevelChoice level_;
  std::vector<engine::Vec2> stroke_;
  std::optional<ServiceSettings> settings_;
  std::unique_ptr<engine::SdlWindow> window_;
  std::unique_ptr<engine::SdlMixerBackend> audio_;
  std::optional<engine::SoundsAhead> soundsAhead_;
  std::unique_ptr<engine::SdlRumbleVibrator> vibrator_;
  std::optional<engine::Screenshots> screenshots_;
  std::optional<GameSession> session_;
  std::unique_ptr<engine::SceneRenderer> renderer_;
};

}  // namespace

int Play(const ProgramOptions& options, Clock::time_point programStart) {
  auto run = std::make_unique<PlayedRun>(options, programStart);
  run->Prepare();
  run->OpenDevices();
  if (run->toursTheScreens()) return run->TourTheScreens();
  run->Start();
  return PlayedRun::PlayOn(std::move(run));
}

}  // namespace inkwall
