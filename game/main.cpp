// Inkwall's program: reads the command line, sets up the run (trace, store, input), and
// plays the game in a window, or headless for tests, level checks and bug reports.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#ifdef __EMSCRIPTEN__
#include "engine/app/browser/browser_frames.h"
#endif
#include "engine/app/engine_options.h"
#include "engine/app/frame_stats.h"
#include "engine/app/number_options.h"
#include "engine/app/option_error.h"
#include "engine/app/renderer_choice.h"
#include "engine/app/screenshots.h"
#include "engine/app/sdl_window.h"
#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/sdl/sdl_mixer_backend.h"
#include "engine/audio/sounds_ahead.h"
#include "engine/content/content_error.h"
#include "engine/content/required_fields.h"
#include "engine/core/log.h"
#include "engine/core/one_heap.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/services/sdl/sdl_rumble_vibrator.h"
#include "engine/store/data_folder.h"
#include "engine/store/data_folder_lock.h"
#include "game/boot/content_folder.h"
#include "game/boot/demo_tour.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"
#include "game/boot/sprite_preparation.h"
#include "game/boot/stroke_script.h"
#include "game/services/event_listing.h"
// The author's tools; a player's page does not carry them.
#ifndef __EMSCRIPTEN__
#include "game/boot/hint_wiring.h"
#include "game/boot/level_check.h"
#include "game/boot/level_generator.h"
#include "game/boot/level_snapshot.h"
#include "game/boot/level_solver.h"
#include "game/boot/swarm_report.h"
#include "game/boot/take_level.h"
#endif

namespace {

struct GameOptions {
  std::string contentDir;  // empty: found beside the program (ContentFolder)
  std::vector<std::string> screenshots;
  std::vector<double> screenshotTimes;
  std::optional<int> level;
  std::string levelFile;
  std::optional<std::string> stroke;
  bool hint = false;
  std::string configFile;
};

// Seconds the run goes on after a level is decided, so that the result is shown.
constexpr double kAfterTheEnd = 1.5;
// A headless level that nothing decides stops here.
constexpr double kHeadlessLimit = 120;

// What a played run holds while its frames go on, in the order Play makes it (and the
// reverse of the order it goes). It lives on the heap: in the browser its frames go on after
// main() has returned.
struct PlayedRun {
  PlayedRun(const engine::EngineOptions& engineOptions, const GameOptions& gameOptions,
            engine::FrameStats::Clock::time_point programStart)
      : options(engineOptions), game(gameOptions), stats(programStart) {}

  // The pictures still due, the trace's closing summary and the frame figures.
  void End() {
    screenshots->TakeAll(session->run().scene());
    session->run().Finish();
    if (options.frameStats && window)
      std::printf("%s\n", engine::FrameStats::Line(stats.Summarise()).c_str());
  }

  const engine::EngineOptions options;
  const GameOptions game;
  engine::FrameStats stats;
  // Loaded first, so that it outlives the scene whose objects refer to its templates.
  std::unique_ptr<inkwall::GameContent> content;
  std::unique_ptr<engine::TemplateLibrary> levelFiles;
  std::optional<inkwall::ServiceSettings> settings;
  std::unique_ptr<engine::SdlWindow> window;
  std::unique_ptr<engine::SdlMixerBackend> audio;
  std::optional<engine::SoundsAhead> soundsAhead;
  std::unique_ptr<engine::SdlRumbleVibrator> vibrator;
  std::optional<engine::Screenshots> screenshots;
  std::optional<inkwall::GameSession> session;
  std::unique_ptr<engine::SceneRenderer> renderer;
};

int Play(const engine::EngineOptions& options, const GameOptions& game,
         engine::FrameStats::Clock::time_point programStart) {
  auto run = std::make_unique<PlayedRun>(options, game, programStart);
  run->content = inkwall::LoadGameContent(game.contentDir);
  // A level file may be a shipped level being edited: it is loaded over the game's content
  // and may keep that level's name.
  run->levelFiles = std::make_unique<engine::TemplateLibrary>(run->content->registry, run->content->library);
  const engine::Template* levelFromFile =
      game.levelFile.empty() ? nullptr : &run->levelFiles->LoadFile(game.levelFile);
  if (levelFromFile) engine::CheckRequiredFields(*levelFromFile);
  const auto stroke = game.stroke ? inkwall::ParseStroke(*game.stroke) : std::vector<engine::Vec2>{};
  run->settings = inkwall::ServiceSettings::Load(
      std::filesystem::path(game.contentDir) / inkwall::ServiceSettings::kFileName,
      game.configFile.empty() ? std::nullopt : std::optional<std::filesystem::path>(game.configFile));

  if (!options.headless) {
    auto opened =
        engine::SdlWindow::Open("Inkwall", engine::RendererChoice::Parse(options.renderer, "--renderer"));
    if (opened)
      run->window = std::move(*opened);
    else
      engine::Log::Warning("no display (" + opened.reason() + "): running headless");
  }
  // Sound only with a window: headless runs stay silent on the null backend.
  if (run->window) {
    auto opened = engine::SdlMixerBackend::Open();
    if (opened)
      run->audio = std::move(*opened);
    else
      engine::Log::Warning("no audio device (" + opened.reason() + "): the game runs silent");
  }
  // Sounds are made (or read from the cache) behind the start, before they are first played.
  if (run->audio) run->soundsAhead.emplace(engine::AudioClips::All());
  // A rumbling game controller stands in for a phone's vibrator.
  if (run->window) {
    auto opened = engine::SdlRumbleVibrator::Open();
    if (opened)
      run->vibrator = std::move(*opened);
    else
      engine::Log::Info("no rumble device (" + opened.reason() + "): vibrations are traced only");
  }

  // Without a window and without anything asked for, the demo tours the screens.
  if (!run->window && !game.level && !levelFromFile && options.seconds <= 0)
    return inkwall::RunDemoTour(*run->content, options, &*run->settings, stdout);

  engine::SceneRendererDef look;
  look.spriteFolder = std::filesystem::path(game.contentDir) / "sprites";
  if (game.screenshots.size() != game.screenshotTimes.size())
    throw engine::OptionError("--screenshot", "each one needs its --at SECONDS");
  run->screenshots.emplace(look);
  for (size_t i = 0; i < game.screenshots.size(); ++i)
    run->screenshots->Add(game.screenshotTimes[i], game.screenshots[i]);
  // A level asked for starts at once; otherwise the game opens as a player starts it.
  const bool playsALevel = game.level || levelFromFile;
  inkwall::GameSession& session = run->session.emplace(
      *run->content, options,
      engine::RunSetup{.playerData = true, .audio = run->audio.get(), .vibrator = run->vibrator.get()},
      &*run->settings, playsALevel ? inkwall::Opening::Game : inkwall::Opening::Loading);
  session.loop().TakeScreenshots(*run->screenshots);
  if (options.frameStats) session.loop().MeasureFrames(run->stats);
  if (run->window) {
    run->renderer = std::make_unique<engine::SceneRenderer>(run->window->renderer(), look);
    // Every sprite the game can show is rasterised before the first frame, on worker
    // threads; sizes met later are made while the nearest one stands in.
    run->renderer->sprites().SetLiveDrawing(true);
    run->renderer->Prepare(inkwall::GameSpriteUses(*run->content, session.run().scene()));
    run->renderer->FinishPreparing();
    // The window's events are the input, unless a script draws; then they only tell a close.
    const bool scripted = !options.inputPath.empty() || !stroke.empty() || game.hint;
    session.loop().ShowIn(*run->window, *run->renderer, !scripted);
  }

  if (levelFromFile)
    session.PlayTemplate(*levelFromFile);
  else if (game.level)
    session.PlayLevel(*game.level);
  if (!stroke.empty())
    session.DrawStroke(stroke);
  else if (game.hint)
    session.DrawStroke(session.HintPoints());

  if (options.frameStats)
    std::printf(
        "start: ready to show the game %.0f ms after the program started\n",
        std::chrono::duration<double, std::milli>(engine::FrameStats::Clock::now() - programStart).count());
  if (options.seconds > 0 || run->window || !playsALevel) {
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

#ifndef __EMSCRIPTEN__
int CheckLevels(const engine::EngineOptions& options, const GameOptions& game, bool verbose, int workers) {
  const auto content = inkwall::LoadGameContent(game.contentDir);
  engine::TemplateLibrary levelFiles(content->registry, content->library);
  inkwall::LevelCheckDef def{.level = game.level,
                             .seed = options.seed,
                             .tracePath = options.tracePath,
                             .verbose = verbose,
                             .workers = workers};
  if (!game.levelFile.empty()) {
    def.levelFile = &levelFiles.LoadFile(game.levelFile);
    engine::CheckRequiredFields(*def.levelFile);
  }
  return inkwall::CheckLevels(*content, def, stdout) == 0 ? 0 : 1;
}

int Snapshot(const engine::EngineOptions& options, const GameOptions& game, inkwall::SnapshotDef def) {
  const auto content = inkwall::LoadGameContent(game.contentDir);
  engine::TemplateLibrary levelFiles(content->registry, content->library);
  def.level = game.level;
  if (!game.levelFile.empty()) {
    def.levelFile = &levelFiles.LoadFile(game.levelFile);
    engine::CheckRequiredFields(*def.levelFile);
  }
  inkwall::SnapshotCommand(*content, options, def);
  return 0;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  const auto programStart = engine::FrameStats::Clock::now();
  engine::ShareOneHeap();
  // Named here, not after argv[0], so that the help reads the same wherever the program lies.
  CLI::App app{"Inkwall: draw one line to keep the dogs safe from the bees.", "inkwall"};
  app.set_version_flag("--version", "inkwall " INKWALL_VERSION);
  engine::EngineOptions options;
  engine::AddEngineOptions(app, options);
  GameOptions game;
  app.add_option("--content", game.contentDir,
                 "Folder of the game's content (default: share/inkwall beside the program's folder, or the "
                 "source tree's content for a program in its build folder)");
  app.add_option("--level", game.level, "Start level index N (0 is the first level)")
      ->transform(engine::DecimalIndex("level index"));
  app.add_option("--level-file", game.levelFile, "Play the level template in this file")
      ->check(CLI::ExistingFile);
  app.add_option("--stroke", game.stroke,
                 "Draw this stroke: \"x,y x,y ...\" in world units, one point a frame");
  app.add_flag("--hint", game.hint, "Draw the level's own hint stroke");
  app.add_option("--config", game.configFile,
                 "Settings of adverts, analytics and remote settings (default: services.json in "
                 "$XDG_CONFIG_HOME/inkwall, else ~/.config/inkwall)")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", game.screenshots, "Write the view as a PNG to FILE (with --at; repeatable)");
  app.add_option("--at", game.screenshotTimes,
                 "Seconds of the run at which the matching --screenshot is taken")
      ->check(engine::MomentInSeconds());
#ifndef __EMSCRIPTEN__
  auto* check = app.add_subcommand(
      "check-levels",
      "Play every level headless with its hint, which must win, and with a trivial stroke, which must not");
  // The program's options work the same after the subcommand: check-levels --level 3.
  check->fallthrough();
  bool verbose = false;
  check->add_flag("--verbose", verbose, "Also print the game's log lines to standard error");
  int workers = 0;
  check->add_option("--jobs", workers, "Plays at once, each in a process of its own (default: one a core)")
      ->check(CLI::PositiveNumber);
#endif
  auto* events =
      app.add_subcommand("events", "Print the analytics events kept in the data folder, as JSON lines");
  // Options of the whole program (--data-dir) may follow the subcommand's name too.
  events->fallthrough();
  std::optional<std::string> eventName, eventsSince, eventsUntil;
  events->add_option("--name", eventName, "Only events of this name");
  events->add_option("--since", eventsSince, "Only events from this UTC time on (YYYY-MM-DD[THH:MM:SSZ])");
  events->add_option("--until", eventsUntil, "Only events before this UTC time");
#ifndef __EMSCRIPTEN__
  auto* swarm = app.add_subcommand("swarm", "Play levels with their hints and measure how the bees swarm");
  swarm->fallthrough();
  std::vector<int> swarmLevels;
  swarm->add_option("LEVEL", swarmLevels, "Level indices to measure (default: every level)")
      ->check(CLI::NonNegativeNumber);
  auto* solve = app.add_subcommand(
      "solve", "Find a winning stroke for a level by playing many, and write the best as its hint");
  solve->fallthrough();
  std::string levelToSolve;
  solve->add_option("LEVEL_OR_FILE", levelToSolve, "A level index, or a level file")->required();
  inkwall::SolveDef solveDef;
  bool dryRun = false;
  solve
      ->add_option("--jobs", solveDef.workers,
                   "Plays at once, each in a process of its own (default: one a core)")
      ->check(CLI::PositiveNumber);
  solve->add_option("--more-seeds", solveDef.moreSeeds, "Seeds after --seed the best stroke must also win")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  solve->add_flag("--dry-run", dryRun, "Report what wins, write nothing");
  solve->add_option("--families", solveDef.families, "Only strokes of these families")
      ->delimiter(',')
      ->check(CLI::IsMember(inkwall::StrokeFamilies()));
  auto* snapshot = app.add_subcommand(
      "snapshot", "Write the 720 x 1280 view of a level as RenderOutput/R_1.png in the data folder");
  snapshot->fallthrough();
  inkwall::SnapshotDef snapshotDef;
  snapshot->add_option("--time", snapshotDef.at, "Seconds of play before the picture")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  snapshot->add_flag("--show-hint", snapshotDef.showHint, "Show the level's hint, as a rewarded video does");
  snapshot->add_flag("--draw-hint", snapshotDef.drawHint, "Draw the level's hint as the stroke");
  auto* getHint = app.add_subcommand(
      "get-hint", "Wire every level's hint to its child named Hint, writing the level files that change");
  getHint->fallthrough();
  auto* takeLevel = app.add_subcommand(
      "take-level",
      "Write the game screen with level indices 100 to 298 filled with copies of levels 10 to 99");
  takeLevel->fallthrough();
  std::string takenOut;
  takeLevel->add_option("--out", takenOut, "The file to write (the shipped screen is never changed)")
      ->required();
  auto* generate = app.add_subcommand(
      "generate-levels",
      "Make levels from a seed, each proved by the solver, and write them into the content");
  generate->fallthrough();
  inkwall::GenerateDef generateDef;
  bool generateDryRun = false;
  generate->add_option("--from", generateDef.first, "The first list index to make")->capture_default_str();
  generate->add_option("--to", generateDef.last, "The last list index to make")->capture_default_str();
  generate->add_option("--attempts", generateDef.attempts, "Layouts tried for each level")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  generate->add_option("--jobs", generateDef.workers, "Plays at once (default: one a core)")
      ->check(CLI::PositiveNumber);
  generate->add_flag("--dry-run", generateDryRun, "Report what would be made, write nothing");
#endif
  CLI11_PARSE(app, argc, argv);
  try {
    if (game.contentDir.empty() && !events->parsed()) {
      const auto found = inkwall::ContentFolder::OfThisProgram();
      if (!found) throw engine::ContentError("", found.reason());
      game.contentDir = found->string();
    }
    if (events->parsed()) {
      engine::EventFilter filter;
      filter.name = eventName;
      if (eventsSince) filter.sinceMs = inkwall::ParseEventTime(*eventsSince);
      if (eventsUntil) filter.untilMs = inkwall::ParseEventTime(*eventsUntil);
      const auto folder = engine::DataFolder::Resolve(
          options.dataDir.empty() ? std::nullopt : std::optional<std::filesystem::path>(options.dataDir));
      const engine::DataFolderLock lock(folder);
      inkwall::PrintEvents(folder, filter, stdout);
      return 0;
    }
#ifndef __EMSCRIPTEN__
    if (check->parsed()) return CheckLevels(options, game, verbose, workers);
    if (snapshot->parsed()) return Snapshot(options, game, snapshotDef);
    if (generate->parsed()) {
      generateDef.seed = options.seed;
      generateDef.write = !generateDryRun;
      return inkwall::GenerateLevels(*inkwall::LoadGameContent(game.contentDir), generateDef, stdout) == 0
                 ? 0
                 : 1;
    }
    if (getHint->parsed()) return inkwall::GetHint(game.contentDir, stdout) == 0 ? 0 : 1;
    if (takeLevel->parsed()) {
      inkwall::TakeLevelCommand(*inkwall::LoadGameContent(game.contentDir), options.seed, takenOut);
      std::printf("take-level: %s\n", takenOut.c_str());
      return 0;
    }
    if (solve->parsed()) {
      engine::Log::SetStderr(false);
      solveDef.seed = options.seed;
      return inkwall::SolveCommand(*inkwall::LoadGameContent(game.contentDir), levelToSolve, solveDef, dryRun,
                                   stdout);
    }
    if (swarm->parsed()) {
      inkwall::ReportSwarm(*inkwall::LoadGameContent(game.contentDir), swarmLevels, options.seed, stdout);
      return 0;
    }
#endif
    return Play(options, game, programStart);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "inkwall: %s\n", e.what());
    return 1;
  }
}
