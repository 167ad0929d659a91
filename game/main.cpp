// Inkwall's program: reads the command line, sets up the run (trace, store, input), and
// plays the game in a window, or headless for tests, level checks and bug reports.
#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

#include "engine/app/engine_options.h"
#include "engine/app/main_loop.h"
#include "engine/app/run_context.h"
#include "engine/app/sdl_window.h"
#include "engine/content/instantiate.h"
#include "engine/core/log.h"
#include "game/boot/game_content.h"

namespace {

struct GameOptions {
  std::string contentDir = INKWALL_CONTENT_DIR;
};

int Play(const engine::EngineOptions& options, const GameOptions& game) {
  // Loaded first, so that it outlives the scene whose objects refer to its templates.
  const auto content = inkwall::LoadGameContent(game.contentDir);
  engine::RunContext run(options);
  engine::Instantiate(run.scene(), content->library.Get("Game"));
  engine::MainLoop::Hooks hooks;
  hooks.pollInput = [&](engine::Scene&) { run.PollInput(); };

  std::unique_ptr<engine::SdlWindow> window;
  if (!options.headless) {
    std::string why;
    window = engine::SdlWindow::Open("Inkwall", why);
    if (!window) engine::Log::Warning("no display (" + why + "): running headless");
  }
  if (window) {
    hooks.frameClock = [&] { return window->FrameSeconds(); };
    hooks.render = [&](engine::Scene&) {
      if (!window->PumpEvents()) return false;
      window->Present();
      return true;
    };
  }

  engine::MainLoop loop(run.scene(), std::move(hooks));
  loop.Run(options.seconds);
  run.Finish();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Inkwall: draw one line to keep the dogs safe from the bees."};
  engine::EngineOptions options;
  engine::AddEngineOptions(app, options);
  GameOptions game;
  app.add_option("--content", game.contentDir, "Folder of the game's content")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  try {
    return Play(options, game);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "inkwall: %s\n", e.what());
    return 1;
  }
}
