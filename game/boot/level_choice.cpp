/*
 * Turns the level options into a choice, checking them against the loaded content and throwing at
 * the first that does not hold. GameSession::PlayLevel uses the same index check, so both give the
 * same message.
 */
#include "game/boot/level_choice.h"

#include <fmt/format.h>

#include "engine/app/option_error.h"
#include "engine/content/required_fields.h"
#include "game/level/level_demands.h"

namespace inkwall {

LevelChoice ChooseLevel(const PlayOptions& options, const GameContent& content,
                        engine::TemplateLibrary& levelFiles) {
  LevelChoice choice;
  if (options.level) {
    CheckLevelIndex(*options.level, static_cast<int>(ShippedLevels(content).size()), "--level");
    choice.index = options.level;
  }
  // Not an alternative to the index: when both options are given, both are checked and the choice
  // holds both.
  if (!options.levelFile.empty()) {
    choice.file = &levelFiles.LoadFile(options.levelFile);
    engine::CheckRequiredFields(*choice.file);
    CheckLevelDemands(*choice.file);
  }
  return choice;
}

void CheckLevelIndex(int index, int count, const std::string& option) {
  if (index >= 0 && index < count) return;
  // An empty list has its own wording, since the range would otherwise read "0 to -1".
  throw engine::OptionError(
      option, count == 0 ? fmt::format("no level index {}: the game has no levels", index)
                         : fmt::format("no level index {}: the game has levels 0 to {}", index, count - 1));
}

}  // namespace inkwall
