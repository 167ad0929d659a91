/*
 * Binds the command line to a PlayOptions, then finds the content folder and judges how the
 * options go together. Parsing checks each value by itself; CheckPlayOptions compares options with
 * each other, so it has to run after the parse.
 */
#include "game/boot/play_options.h"

#include <CLI/CLI.hpp>

#include "engine/app/number_options.h"
#include "engine/app/option_error.h"
#include "engine/content/content_error.h"
#include "game/boot/content_folder.h"

namespace inkwall {

void AddPlayOptions(CLI::App& app, PlayOptions& options) {
  app.add_option("--content", options.contentDir,
                 "Folder of the game's content (default: share/inkwall beside the program's folder, or the "
                 "source tree's content for a program in its build folder)");
  // The field is an optional, so leaving the option out stays distinct from asking for level 0.
  app.add_option("--level", options.level, "Start level index N (0 is the first level)")
      ->transform(engine::DecimalIndex("level index"));
  app.add_option(
         "--attempt", options.attempt,
         "Start the level at attempt K (default 0): the same attempt of a level always plays the same")
      ->transform(engine::DecimalIndex("attempt"));
  // Checked while parsing, so a missing file is refused before any content is loaded.
  app.add_option("--level-file", options.levelFile, "Play the level template in this file")
      ->check(CLI::ExistingFile);
  app.add_option("--stroke", options.stroke,
                 "Draw this stroke: \"x,y x,y ...\" in world units, one point every 1/60 s");
  app.add_flag("--hint", options.hint, "Draw the level's own hint stroke");
  app.add_option("--config", options.configFile,
                 "Settings of adverts, analytics and remote settings (default: services.json in "
                 "$XDG_CONFIG_HOME/inkwall, else ~/.config/inkwall)")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", options.screenshots,
                 "Write the view as a PNG to FILE (with --at; repeatable)");
  // Times and files fill two separate lists that are matched by position: "--screenshot a.png --at
  // 1 --screenshot b.png --at 2" takes a.png at 1 s and b.png at 2 s.
  app.add_option("--at", options.screenshotTimes,
                 "Seconds of the run at which the matching --screenshot is taken")
      ->check(engine::MomentInSeconds());
}

std::filesystem::path ContentFolderOf(const PlayOptions& options) {
  // A folder given by name is returned as it stands, without a look at whether it exists; the
  // search runs only when none was given.
  if (!options.contentDir.empty()) return options.contentDir;
  const auto found = ContentFolder::OfThisProgram();
  if (!found) throw engine::ContentError("", found.reason());
  return *found;
}

void CheckPlayOptions(const PlayOptions& options) {
  // Tests whether a level was given and not its value, so --level 0 is enough for a hint.
  if (options.hint && !options.level && options.levelFile.empty())
    throw engine::OptionError("--hint",
                              "draws a level's hint: give the level with --level N or --level-file FILE");
  if (options.attempt && !options.level && options.levelFile.empty())
    throw engine::OptionError("--attempt", "starts a level: give it with --level or --level-file");
  // Unequal lists cannot be paired, so an --at without its picture is refused here too, under the
  // name of --screenshot.
  if (options.screenshots.size() != options.screenshotTimes.size())
    throw engine::OptionError("--screenshot", "each one needs its --at SECONDS");
}

}  // namespace inkwall
