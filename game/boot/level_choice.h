// The level a command line names, --level N or --level-file FILE (loaded over the game's
// content, so that it may be a shipped level being edited), checked against the content
// before a run opens anything of the player's.
#pragma once

#include <optional>
#include <string>

#include "game/boot/game_content.h"
#include "game/boot/play_options.h"

namespace inkwall {

struct LevelChoice {
  // A level of the game's list, or a level file; neither when none was asked for.
  std::optional<int> index;
  const engine::Template* file = nullptr;
  bool chosen() const { return index || file; }
};

// Loads the level file into `levelFiles` (which must outlive the choice). Throws OptionError
// for an index the game's list does not have, ContentError for a file that does not load or
// leaves a field its components require unset.
LevelChoice ChooseLevel(const PlayOptions& options, const GameContent& content,
                        engine::TemplateLibrary& levelFiles);

// Throws OptionError naming `option` when a list of `count` levels has no index `index`.
void CheckLevelIndex(int index, int count, const std::string& option);

}  // namespace inkwall
