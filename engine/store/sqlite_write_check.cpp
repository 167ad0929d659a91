/*
 * Tests writing with an empty immediate transaction, which takes and releases the write lock
 * without changing any stored value.
 */
#include "engine/store/sqlite_write_check.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/store/store_error.h"

namespace engine {

void CheckWritable(sqlite3* db, const std::filesystem::path& file) {
  if (sqlite3_db_readonly(db, "main") == 1)
    throw StoreError(file.string(), "cannot be written: it is read-only");
  // A plain BEGIN would put off taking the lock until the first write and so prove nothing.
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // The low byte is the primary code: SQLITE_BUSY_SNAPSHOT, 517, becomes 5, SQLITE_BUSY.
    const int code = sqlite3_extended_errcode(db) & 0xff;
    const std::string reason = sqlite3_errmsg(db);
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
      throw StoreError(file.string(), fmt::format("is locked by another program ({})", reason));
    throw StoreError(file.string(), fmt::format("cannot be written: {}", reason));
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // Copied before ROLLBACK, which replaces the connection's error message.
    const std::string reason = sqlite3_errmsg(db);
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    throw StoreError(file.string(), fmt::format("cannot be written: {}", reason));
  }
}

}  // namespace engine
