// The previews' cache folder on its disk: the previews of what is shipped now and nothing
// else, never more than a set size, and never the room the player's progress needs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace inkwall {

// Used from the background tasks that save previews, in the order they were given.
class PreviewShelf {
 public:
  struct Def {
    std::filesystem::path folder;
    // The most the folder may hold, in bytes.
    uintmax_t mostBytes = 16'000'000;
    // What a preview may never take of its disk: the room a win's store write needs, with a
    // wide margin.
    uintmax_t keepFree = 32'000'000;
  };

  explicit PreviewShelf(Def def);

  // Makes the folder and removes from it every file not named in `current` (previews of
  // levels or looks no longer shipped, files a crash left half-written); counts what stays.
  // Returns the reason the folder cannot be made.
  engine::Result<uintmax_t> Tidy(const std::set<std::string>& current);
  // Writes the file `name` whole when the folder stays within its size and the disk keeps
  // its free room after it; otherwise, or when the write fails, leaves no file and returns
  // why.
  engine::Result<size_t> Put(const std::string& name, std::string_view bytes);

 private:
  const Def def_;
  std::mutex mutex_;
  uintmax_t held_ = 0;  // bytes of the previews in the folder
};

}  // namespace inkwall
