// Keeps a damaged SQLite file of the data folder instead of deleting it: renames it, with
// its companions, beside itself as <file>.damaged-<UTC time>[-N], so nothing is lost.
#pragma once

#include <chrono>
#include <filesystem>

namespace engine {

// Returns the new path of the file. Its -wal, -journal and -shm files, when present,
// follow it under the new name, so the pair can still be opened to look inside; when the
// file itself is missing, they alone are moved. Whatever the file is (a folder, a link) it
// is renamed, never followed or emptied. Throws StoreError if a rename fails; never
// overwrites an earlier kept file.
std::filesystem::path MoveAsideDamagedFile(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);

}  // namespace engine
