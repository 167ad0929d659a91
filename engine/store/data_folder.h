// Where the game keeps the player's data: the folder given with --data-dir, else the
// user's XDG data folder. Resolve also makes sure the game can write there.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/core/outside_error.h"

namespace engine {

// One line naming the folder and the reason, fit to print before exiting.
class DataFolderError : public OutsideError {
 public:
  using OutsideError::OutsideError;
};

class DataFolder {
 public:
  // The override is used as given; otherwise $XDG_DATA_HOME/inkwall, falling back to
  // $HOME/.local/share/inkwall. Creates the folder with its parents; throws DataFolderError.
  static std::filesystem::path Resolve(const std::optional<std::filesystem::path>& override);
};

}  // namespace engine
