#include "engine/store/sqlite_store.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <limits>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/damaged_file.h"
#include "engine/store/data_folder.h"
#include "engine/store/journal_mode.h"
#include "engine/store/sqlite_write_check.h"
#include "engine/store/store_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS ints (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO ints (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM ints";
// IMMEDIATE takes the write lock at once, so a transaction never fails half-way for want of it.
constexpr const char* kBegin = "BEGIN IMMEDIATE";
constexpr const char* kCommit = "COMMIT";
constexpr const char* kRollback = "ROLLBACK";

constexpr std::string_view kHeader{"SQLite format 3\0", 16};

// Another copy of the game may hold the file for a moment; wait rather than fail.
constexpr int kBusyTimeoutMs = 2000;

// Thrown while opening when SQLite or our own checks find the file is not a sound store;
// the message is the reason, for the log line.
class DamagedFile : public StoreError {
 public:
  explicit DamagedFile(std::string reason) : StoreError("", std::move(reason)) {}
};

// Checked before SQLite sees the file: on opening something that is not a database, SQLite
// deletes the -wal and -journal beside it, and those are to be kept with it.
void CheckHeader(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return;  // missing, or SQLite will report why it cannot be read
  std::array<char, kHeader.size()> start{};
  in.read(start.data(), start.size());
  if (in.gcount() == 0) return;  // empty: SQLite makes it a new database
  if (in.gcount() != static_cast<std::streamsize>(start.size()) ||
      std::string_view(start.data(), start.size()) != kHeader) {
    throw DamagedFile("it is not a SQLite database");
  }
}

// The error of the last call on db, as a DamagedFile when it says the file is broken.
[[noreturn]] void ThrowOpenError(sqlite3* db, const fs::path& file) {
  const int code = sqlite3_extended_errcode(db) & 0xff;
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedFile(sqlite3_errmsg(db));
  throw StoreError(file.string(), fmt::format("cannot open the store: {}", sqlite3_errmsg(db)));
}

}  // namespace

// Reads step through its rows; writes run once and leave it ready to run again. Failing to
// prepare or to read throws as opening does.
class SqliteStore::Statement {
 public:
  Statement(sqlite3* db, const fs::path& file, const char* sql) : db_(db), file_(file) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK) {
      ThrowOpenError(db_, file_);
    }
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Moves to the next row; false once there are no more.
  bool Next() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result == SQLITE_DONE) return false;
    ThrowOpenError(db_, file_);
  }

  int Type(int column) const { return sqlite3_column_type(statement_, column); }
  std::int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text == nullptr ? std::string() : std::string(text, sqlite3_column_bytes(statement_, column));
  }

  // SQLite reads the text in place: it must outlive the next Run.
  void BindText(int parameter, const std::string& text) {
    sqlite3_bind_text(statement_, parameter, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
  }
  void BindInt(int parameter, int value) { sqlite3_bind_int(statement_, parameter, value); }

  // Runs a write; returns SQLite's error if it failed. Outside a transaction each statement
  // commits on its own before sqlite3_step returns.
  std::optional<std::string> Run() {
    std::optional<std::string> error;
    if (sqlite3_step(statement_) != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    return error;
  }

 private:
  sqlite3* db_;
  const fs::path& file_;
  sqlite3_stmt* statement_ = nullptr;
};

namespace {

using Statement = SqliteStore::Statement;

std::string FirstText(sqlite3* db, const fs::path& file, const char* sql) {
  Statement query(db, file, sql);
  return query.Next() ? query.Text(0) : std::string();
}

void Execute(sqlite3* db, const fs::path& file, const char* sql) {
  Statement query(db, file, sql);
  while (query.Next()) {
  }
}

void CheckIntegrity(sqlite3* db, const fs::path& file) {
  Statement check(db, file, "PRAGMA quick_check");
  while (check.Next()) {
    const std::string problem = check.Text(0);
    if (problem != "ok") throw DamagedFile("integrity check failed: " + problem);
  }
}

// A database with no tables at all is what a first launch killed before its first commit
// leaves behind: it is a new store, not a damaged one.
bool HasNoTables(sqlite3* db, const fs::path& file) {
  return FirstText(db, file, "SELECT count(*) FROM sqlite_schema") == "0";
}

void CheckSchema(sqlite3* db, const fs::path& file) {
  using Column = std::tuple<std::string, std::string, std::int64_t>;  // name, type, key rank
  const std::vector<Column> expected = {{"key", "TEXT", 1}, {"value", "INTEGER", 0}};
  std::vector<Column> columns;
  Statement info(db, file, "PRAGMA table_info(ints)");
  while (info.Next()) columns.emplace_back(info.Text(1), info.Text(2), info.Integer(5));
  if (columns.empty()) throw DamagedFile("it has no ints table");
  if (columns != expected) throw DamagedFile("its ints table has other columns");
}

}  // namespace

void SqliteStore::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteStore::SqliteStore(const fs::path& dataFolder) : file_(dataFolder / kFileName) {
  const std::optional<std::string> damage = TryOpen();
  if (!damage) return;
  const fs::path kept = MoveAsideDamagedFile(file_, std::chrono::system_clock::now());
  Log::Warning(fmt::format("store: {} is damaged ({}); kept it as {} and started a fresh store",
                           file_.string(), *damage, kept.string()));
  if (const std::optional<std::string> again = TryOpen()) {
    throw StoreError(file_.string(), fmt::format("the fresh store is damaged too ({})", *again));
  }
  DataFolder::Flush();
}

SqliteStore::~SqliteStore() = default;

std::optional<std::string> SqliteStore::TryOpen() {
  try {
    Open();
    return std::nullopt;
  } catch (const DamagedFile& damaged) {
    Close();
    return damaged.what();
  }
}

void SqliteStore::Open() {
  CheckHeader(file_);
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands back a handle even when opening fails, to read the error from.
  db_.reset(db);
  if (opened != SQLITE_OK) ThrowOpenError(db, file_);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  // Checked before anything writes, so a file that is not ours is kept as it was; until
  // then closing must not checkpoint the -wal into the file and delete it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CheckIntegrity(db, file_);
  if (!HasNoTables(db, file_)) {
    CheckSchema(db, file_);
    LoadValues();
  }
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  CheckWritable(db, file_);

  // On a desktop WAL with synchronous=FULL (JournalMode): a commit appends to the log and
  // syncs it, one fsync per write, and a crash at any point leaves a log SQLite replays or
  // ignores on the next open. The rollback journal with FULL syncs more often and still does
  // not sync the journal's deletion, so a power cut right after a commit could roll that
  // commit back.
  if (FirstText(db, file_, fmt::format("PRAGMA journal_mode={}", JournalMode()).c_str()) != JournalMode()) {
    throw StoreError(file_.string(), fmt::format("cannot open the store: its file system does not support {}",
                                                 JournalModeName()));
  }
  Execute(db, file_, "PRAGMA synchronous=FULL");
  Execute(db, file_, kCreateTable);
  upsert_ = std::make_unique<Statement>(db, file_, kUpsert);
  deleteAll_ = std::make_unique<Statement>(db, file_, kDeleteAll);
  begin_ = std::make_unique<Statement>(db, file_, kBegin);
  commit_ = std::make_unique<Statement>(db, file_, kCommit);
  rollback_ = std::make_unique<Statement>(db, file_, kRollback);
}

void SqliteStore::Close() {
  upsert_.reset();
  deleteAll_.reset();
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  db_.reset();
  values().clear();
}

void SqliteStore::LoadValues() {
  Statement rows(db_.get(), file_, "SELECT key, value FROM ints");
  while (rows.Next()) {
    const std::int64_t value = rows.Integer(1);
    if (rows.Type(0) != SQLITE_TEXT || rows.Type(1) != SQLITE_INTEGER ||
        value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
      throw DamagedFile("it holds a value that is not a 32-bit integer");
    }
    values()[rows.Text(0)] = static_cast<int>(value);
  }
}

void SqliteStore::Store(const std::string& key, int value) {
  upsert_->BindText(1, key);
  upsert_->BindInt(2, value);
  if (const std::optional<std::string> error = upsert_->Run()) {
    throw StoreError(file_.string(), fmt::format("cannot save {} = {} in the store: {}", key, value, *error));
  }
  DataFolder::Flush();
}

void SqliteStore::StoreAll(const std::vector<std::pair<std::string, int>>& values) {
  if (const std::optional<std::string> error = begin_->Run()) {
    throw StoreError(file_.string(), fmt::format("cannot start a write of the store: {}", *error));
  }
  try {
    for (const auto& [key, value] : values) Store(key, value);
  } catch (...) {
    rollback_->Run();
    throw;
  }
  if (const std::optional<std::string> error = commit_->Run()) {
    rollback_->Run();
    throw StoreError(file_.string(),
                     fmt::format("cannot save {} values in the store: {}", values.size(), *error));
  }
  DataFolder::Flush();
}

void SqliteStore::EraseAll() {
  if (const std::optional<std::string> error = deleteAll_->Run()) {
    throw StoreError(file_.string(), fmt::format("cannot delete all values of the store: {}", *error));
  }
  DataFolder::Flush();
}

}  // namespace engine
