// A SQLite file of the data folder that could not be used: a StoreError naming the file,
// with SQLite's result code, so that a caller can tell a damaged file from a busy or full one.
#pragma once

#include <string>

#include "engine/store/store_error.h"

struct sqlite3;

namespace engine {

class SqliteError : public StoreError {
 public:
  SqliteError(std::string file, std::string reason, int code);
  // The last failure of a call on db (the connection to `file`), as SQLite tells it.
  static SqliteError Of(sqlite3* db, std::string file);
  // A file that SQLite or the checks at open find is not a sound one of its kind.
  static SqliteError Damaged(std::string file, std::string reason);

  // SQLite's primary result code (SQLITE_BUSY, SQLITE_TOOBIG...).
  int code() const { return code_; }
  // Not a database, corrupt, or not of its kind: what is set aside and replaced.
  bool damaged() const;

 private:
  int code_;
};

}  // namespace engine
