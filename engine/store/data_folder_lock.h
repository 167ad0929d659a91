// Keeps a data folder to one copy of the game at a time. Each copy reads the store once
// when it opens and writes back what it holds, so two copies on one folder would each undo
// the other's wins; the second is refused at start instead, before it reads anything.
#pragma once

#include <filesystem>

namespace engine {

// A lock on <folder>/inkwall.lock for as long as this lives. The kernel lets go of it when
// the process ends, however it ends (a kill, a crash), so no copy of the game is ever kept
// out by one that is gone.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "inkwall.lock";

  // Throws DataFolderError naming the folder when another copy holds it, or when the lock
  // file cannot be made.
  explicit DataFolderLock(const std::filesystem::path& folder);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace engine
