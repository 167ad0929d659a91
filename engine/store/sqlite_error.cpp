#include "engine/store/sqlite_error.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteError::SqliteError(std::string file, std::string reason, int code)
    : StoreError(std::move(file), std::move(reason)), code_(code) {}

SqliteError SqliteError::Of(sqlite3* db, std::string file) {
  return SqliteError(std::move(file), sqlite3_errmsg(db), sqlite3_extended_errcode(db) & 0xff);
}

// A file that is a database, but not one of ours, is as unusable as one that is no database.
SqliteError SqliteError::Damaged(std::string file, std::string reason) {
  return SqliteError(std::move(file), std::move(reason), SQLITE_NOTADB);
}

bool SqliteError::damaged() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }

}  // namespace engine
