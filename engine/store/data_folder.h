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

  // Asks for what was written in the data folder to reach lasting storage, and returns at
  // once. Files there are durable once written and synced, except in the browser, whose
  // files live in the page's memory until the page copies them to its storage (IndexedDB):
  // a write is kept across a reload once that copy is done.
  static void Flush();
};

}  // namespace engine
