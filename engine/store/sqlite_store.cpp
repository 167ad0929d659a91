/*
 * Opens the file through SqliteFile, which calls LoadValues to fill the base's values, then
 * prepares the write statements once for reuse. Store and EraseAll commit by themselves, while
 * StoreAll runs its Upserts between begin_ and commit_. A write that succeeds ends with
 * DataFolder::Flush; one that fails throws StoreError before reaching it.
 */
#include "engine/store/sqlite_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_map>

#include "engine/store/data_folder.h"
#include "engine/store/sqlite_error.h"
#include "engine/store/store_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Saving a key as 1 and then as 2 leaves one row holding 2: excluded is the row that could not be
// inserted.
constexpr const char* kUpsert =
    "INSERT INTO ints (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM ints";
// IMMEDIATE takes the write lock at once, so a transaction never fails half-way for want of it.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

// The columns must match the CREATE TABLE text: if they differ, a store created in one run is set
// aside as damaged at the next open.
SqliteFileDef StoreFile(const fs::path& dataFolder, std::function<void(const SqliteFile&)> load) {
  return {.file = dataFolder / SqliteStore::kFileName,
          .kind = "store",
          .table = "ints",
          .columns = {{"key", "TEXT", 1}, {"value", "INTEGER", 0}},
          .createTable =
              "CREATE TABLE IF NOT EXISTS ints (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT "
              "NULL) WITHOUT ROWID",
          // Another copy of the game may hold the file for a moment; wait rather than fail.
          .busyTimeoutMs = 2000,
          .load = std::move(load)};
}

}  // namespace

SqliteStore::SqliteStore(const fs::path& dataFolder)
    : file_(StoreFile(dataFolder, [this](const SqliteFile& file) { LoadValues(file); })),
      upsert_(file_, kUpsert),
      deleteAll_(file_, kDeleteAll),
      begin_(file_, kBegin),
      commit_(file_, kCommit),
      rollback_(file_, kRollback) {}

SqliteStore::~SqliteStore() = default;

// All the values or none: a file found damaged half-way leaves the store empty for the fresh one.
void SqliteStore::LoadValues(const SqliteFile& file) {
  std::unordered_map<std::string, int> loaded;
  SqliteStatement rows(file, "SELECT key, value FROM ints");
  while (rows.Next()) {
    const std::int64_t value = rows.Integer(1);
    // SQLite does not hold a column to its declared type, so each row is checked; 2147483648 is
    // refused here rather than cut to fit an int.
    if (rows.Type(0) != SQLITE_TEXT || rows.Type(1) != SQLITE_INTEGER ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      throw SqliteError::Damaged(file.path().string(), "it holds a value that is not a 32-bit integer");
    }
    loaded[rows.Text(0)] = static_cast<int>(value);
  }
  values() = std::move(loaded);
}

// Leaves the flush to its callers, so StoreAll flushes once for the whole batch.
void SqliteStore::Upsert(const std::string& key, int value) {
  upsert_.Bind(1, key).Bind(2, value);
  if (const std::optional<std::string> error = upsert_.Run()) {
    throw StoreError(file().string(),
                     fmt::format("cannot save {} = {} in the store: {}", key, value, *error));
  }
}

void SqliteStore::Store(const std::string& key, int value) {
  Upsert(key, value);
  DataFolder::Flush();
}

void SqliteStore::StoreAll(const std::vector<std::pair<std::string, int>>& values) {
  if (const std::optional<std::string> error = begin_.Run()) {
    throw StoreError(file().string(), fmt::format("cannot start a write of the store: {}", *error));
  }
  try {
    for (const auto& [key, value] : values) Upsert(key, value);
  } catch (...) {
    // If the third pair fails, the first two are undone and the caller gets the error naming the
    // third.
    rollback_.Run();
    throw;
  }
  if (const std::optional<std::string> error = commit_.Run()) {
    // A failed COMMIT can leave the transaction open, and the next BEGIN would then fail.
    rollback_.Run();
    throw StoreError(file().string(),
                     fmt::format("cannot save {} values in the store: {}", values.size(), *error));
  }
  DataFolder::Flush();
}

void SqliteStore::EraseAll() {
  if (const std::optional<std::string> error = deleteAll_.Run()) {
    throw StoreError(file().string(), fmt::format("cannot delete all values of the store: {}", *error));
  }
  DataFolder::Flush();
}

}  // namespace engine
