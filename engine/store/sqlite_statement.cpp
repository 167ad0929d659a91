/*
 * Wraps SQLite's prepare, bind, step and reset calls. A read is stepped with Next and its columns
 * are taken between steps; a write is bound, then Run steps it once and resets it. Error texts
 * come from the connection of the SqliteFile, which must live as long as the statement is used.
 */
#include "engine/store/sqlite_statement.h"

#include <sqlite3.h>

#include "engine/store/sqlite_error.h"

namespace engine {

SqliteStatement::SqliteStatement(const SqliteFile& file, std::string_view sql) : file_(file) {
  if (sqlite3_prepare_v2(file.db(), sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) !=
      SQLITE_OK) {
    throw SqliteError::Of(file.db(), file.path().string());
  }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

SqliteStatement& SqliteStatement::Bind(int parameter, std::string_view text) {
  sqlite3_bind_text(statement_, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  return *this;
}

SqliteStatement& SqliteStatement::Bind(int parameter, std::int64_t value) {
  sqlite3_bind_int64(statement_, parameter, value);
  return *this;
}

bool SqliteStatement::Next() {
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result == SQLITE_DONE) return false;
  throw SqliteError::Of(file_.db(), file_.path().string());
}

std::optional<std::string> SqliteStatement::Run() {
  std::optional<std::string> error;
  // The message is copied before Reset, because later calls on the connection may replace it.
  if (sqlite3_step(statement_) != SQLITE_DONE) error = sqlite3_errmsg(file_.db());
  Reset();
  return error;
}

void SqliteStatement::Reset() {
  sqlite3_reset(statement_);
  // A reset alone keeps the bound values; once cleared, a parameter that is not bound again is
  // NULL.
  sqlite3_clear_bindings(statement_);
}

int SqliteStatement::Type(int column) const { return sqlite3_column_type(statement_, column); }

std::int64_t SqliteStatement::Integer(int column) const { return sqlite3_column_int64(statement_, column); }

std::string SqliteStatement::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  // The length is asked for after the text, since converting a value to text can change its size.
  return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement_, column));
}

}  // namespace engine
