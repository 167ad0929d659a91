// The options of a play of the game, in one place: which content and settings, which level,
// what stroke, which pictures. The program's tools read them too (they may follow a
// subcommand's name: check-levels --level 3).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}  // namespace CLI

namespace inkwall {

struct PlayOptions {
  std::string contentDir;  // empty: found beside the program (ContentFolder)
  std::optional<int> level;
  // The attempt the level starts at (GameManager::NextAttempt); none: its first.
  std::optional<int> attempt;
  std::string levelFile;
  std::optional<std::string> stroke;
  bool hint = false;
  std::string configFile;
  std::vector<std::string> screenshots;
  std::vector<double> screenshotTimes;
};

// Binds the options to `options`.
void AddPlayOptions(CLI::App& app, PlayOptions& options);

// The folder --content names, else the one beside the program (ContentFolder); throws
// ContentError naming every place it looked.
std::filesystem::path ContentFolderOf(const PlayOptions& options);

// What the options ask of a play that no content is needed to judge: a hint and an attempt
// need a level, and each --screenshot its --at. Throws OptionError naming the option.
void CheckPlayOptions(const PlayOptions& options);

}  // namespace inkwall
