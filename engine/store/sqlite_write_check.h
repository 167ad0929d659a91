// Proves at open that a SQLite file of the data folder can be written now: not read-only,
// and not held by another program's write. A store that cannot save is found out before the
// game starts, never in the middle of a level.
#pragma once

#include <filesystem>

struct sqlite3;

namespace engine {

// Takes the file's write lock and lets it go (waiting as long as the connection's busy
// timeout); throws StoreError naming the file and why it cannot be written.
void CheckWritable(sqlite3* db, const std::filesystem::path& file);

}  // namespace engine
