/*
 * Ties each command-line option to a field of the caller's EngineOptions, which parsing then fills
 * in directly, so that struct must outlive the parse. The checks attached here refuse a bad value
 * while the line is being parsed, and a field whose option is not given keeps the value it had.
 */
#include "engine/app/engine_options.h"

#include <CLI/CLI.hpp>

#include "engine/app/number_options.h"

namespace engine {
void AddEngineOptions(CLI::App& app, EngineOptions& options) {
  app.add_flag("--headless", options.headless, "Run without a window or audio");
  app.add_option("--frame-rate", options.frameRate,
                 "Frames a second of a run without a window, each 1/HZ s of game time")
      ->check(HeadlessFrameRate())
      ->capture_default_str();
  // No default is shown in the help: the field's 0 stands for no limit, not for a length of time.
  app.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
      ->check(PositiveSeconds());
  // A transform, unlike a check, may replace the text before it is turned into the number.
  app.add_option("--seed", options.seed, "Seed for the game's random numbers")
      ->transform(DecimalSeed())
      ->capture_default_str();
  // Not checked here: the data folder is created when missing, and a folder that cannot
  // be created or written is reported by the store with its path.
  app.add_option("--data-dir", options.dataDir, "Folder for the player's saved data")->capture_default_str();
  app.add_option("--trace", options.tracePath,
                 "Write the run's trace as JSON lines to this file ('-' for standard output)");
  app.add_option("--input", options.inputPath, "Play the scripted input in this file")
      ->check(CLI::ExistingFile);
  app.add_option("--renderer", options.renderer,
                 "How the window draws: software, accelerated, or auto (measure which is cheaper here; "
                 "INKWALL_RENDERER says it too)")
      ->check(CLI::IsMember({"auto", "software", "accelerated"}))
      ->capture_default_str();
  app.add_flag("--frame-stats", options.frameStats,
               "When the run ends, print the window's frames a second and how long their work took");
}

}  // namespace engine
