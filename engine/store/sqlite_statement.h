// One prepared statement on a SQLite file of the data folder, finalised when it goes. Reads
// step through its rows; writes run once and leave it ready to run again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/store/sqlite_file.h"

struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
 public:
  // Throws SqliteError when the statement cannot be prepared.
  SqliteStatement(const SqliteFile& file, std::string_view sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Parameters count from 1; a text is copied.
  SqliteStatement& Bind(int parameter, std::string_view text);
  SqliteStatement& Bind(int parameter, std::int64_t value);

  // Moves to the next row; false once there are no more. Throws SqliteError.
  bool Next();
  // Runs a write; returns SQLite's reason when it failed. Outside a transaction the write is
  // committed before it returns.
  std::optional<std::string> Run();
  // Ready to run again, without its parameters.
  void Reset();

  // Of the row Next moved to; columns count from 0.
  int Type(int column) const;  // SQLITE_INTEGER, SQLITE_TEXT, SQLITE_NULL...
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  const SqliteFile& file_;
  sqlite3_stmt* statement_ = nullptr;
};

}  // namespace engine
