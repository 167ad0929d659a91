/*
 * Keeps events as rows of one SQLite table until they are deleted by id. Opening checks the file,
 * sets its journal and makes the table; if that finds damage, the constructor moves the file aside
 * and opens a fresh one, while other failures reach the caller as StoreError. Statements go
 * through Query, which binds values, steps through rows and turns SQLite's errors into exceptions.
 * Append and Delete flush the data folder once their change is committed.
 */
#include "engine/services/event_log.h"

#include <fmt/chrono.h>
#include <fmt/format.h>
#include <sqlite3.h>

#include <chrono>

#include "engine/core/log.h"
#include "engine/store/damaged_file.h"
#include "engine/store/data_folder.h"
#include "engine/store/journal_mode.h"
#include "engine/store/sqlite_write_check.h"
#include "engine/store/store_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// AUTOINCREMENT never reuses a seq, even after deletions, so ordering by seq is the order of
// appending. The unique id makes a second append of the same event fail.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT NULL UNIQUE, "
    "name TEXT NOT NULL, params TEXT NOT NULL, time INTEGER NOT NULL, run TEXT NOT NULL, "
    "session INTEGER NOT NULL, version TEXT NOT NULL)";
constexpr int kBusyTimeoutMs = 5000;

// What SQLite or our own checks say when the file is not a sound event log.
class Damaged : public StoreError {
 public:
  using StoreError::StoreError;
};

// One prepared statement; it is finalised when it goes.
class Query {
 public:
  Query(sqlite3* db, const std::string& sql) : db_(db) {
    // When this throws, the destructor does not run; nothing leaks, since a failed prepare leaves
    // the statement null.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK) Fail();
  }
  ~Query() { sqlite3_finalize(statement_); }
  Query(const Query&) = delete;
  Query& operator=(const Query&) = delete;

  Query& Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, because callers pass temporaries, such as
    // dumped JSON, that are gone before Step runs.
    sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Query& Bind(int index, int64_t value) {
    sqlite3_bind_int64(statement_, index, value);
    return *this;
  }
  // The next row, false once there are none; a failure throws.
  bool Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Fail();
    return false;
  }
  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // The byte count keeps any zero bytes inside the text; a NULL column reads as empty.
    return text ? std::string(text, sqlite3_column_bytes(statement_, column)) : std::string();
  }
  int64_t Integer(int column) const { return sqlite3_column_int64(statement_, column); }
  // A stepped statement must be reset before it can be bound again; its old bindings stay until
  // replaced.
  void Reset() { sqlite3_reset(statement_); }

 private:
  [[noreturn]] void Fail() const {
    // The low byte is the primary code: 779, a corrupt index, masks to 11, SQLITE_CORRUPT, so
    // every kind of corruption counts as damage.
    const int code = sqlite3_extended_errcode(db_) & 0xff;
    const char* file = sqlite3_db_filename(db_, "main");
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw Damaged(file ? file : "", sqlite3_errmsg(db_));
    throw StoreError(file ? file : "", fmt::format("event log: {}", sqlite3_errmsg(db_)));
  }

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};

void Execute(sqlite3* db, const std::string& sql) {
  Query query(db, sql);
  while (query.Step()) {
  }
}

// Only the first column of the first row; empty when there is no row.
std::string Scalar(sqlite3* db, const std::string& sql) {
  Query query(db, sql);
  return query.Step() ? query.Text(0) : std::string();
}

}  // namespace

nlohmann::ordered_json LoggedEvent::ToJson() const {
  const auto time = std::chrono::system_clock::time_point(std::chrono::milliseconds(timeMs));
  // Flooring to milliseconds gives the seconds three decimals: 1500 becomes
  // 1970-01-01T00:00:01.500Z.
  return {{"id", id},
          {"name", name},
          {"params", params},
          {"time", fmt::format("{:%Y-%m-%dT%H:%M:%S}Z", std::chrono::floor<std::chrono::milliseconds>(time))},
          {"run", run},
          {"session", session},
          {"version", version}};
}

void EventLog::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

// Only Damaged leads to a fresh file. A locked or unwritable one throws a plain StoreError and
// stays where it is, with its events.
EventLog::EventLog(const fs::path& dataFolder) : file_(dataFolder / kFileName) {
  try {
    Open();
    return;
  } catch (const Damaged& damaged) {
    // The connection is closed first, so that nothing holds the file while it is moved.
    db_.reset();
    const fs::path kept = MoveAsideDamagedFile(file_, std::chrono::system_clock::now());
    Log::Warning(fmt::format("event log: {} is damaged ({}); kept it as {} and started a fresh log",
                             file_.string(), damaged.reason(), kept.string()));
  }
  // A second failure is passed on instead of moving files aside again.
  try {
    Open();
  } catch (const Damaged& damaged) {
    throw StoreError(file_.string(),
                     fmt::format("the fresh event log is damaged too ({})", damaged.reason()));
  }
}

EventLog::~EventLog() = default;

void EventLog::Open() {
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands back a handle even when opening fails; owning it first gets it closed,
  // and the message below is read from it.
  db_.reset(db);
  if (opened != SQLITE_OK)
    throw StoreError(file_.string(), fmt::format("cannot open the event log: {}", sqlite3_errmsg(db)));
  sqlite3_extended_result_codes(db, 1);
  // The uploader's connection and the game's share the file.
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  // The check gives the single row "ok" for a sound file, otherwise its first complaint, which
  // becomes the reason for the damage.
  if (const std::string check = Scalar(db, "PRAGMA quick_check"); check != "ok")
    throw Damaged(file_.string(), check);
  CheckWritable(db, file_);
  // As the store: its journal (write-ahead on a desktop) with a synced commit of each append.
  if (Scalar(db, fmt::format("PRAGMA journal_mode={}", JournalMode())) != JournalMode())
    throw StoreError(file_.string(),
                     fmt::format("cannot open the event log: no {} there", JournalModeName()));
  Execute(db, "PRAGMA synchronous=FULL");
  Execute(db, kCreateTable);
  // An existing events table is left untouched by the statement above, whatever its shape, so the
  // names and their order are compared here.
  const std::string columns = Scalar(db, "SELECT group_concat(name) FROM pragma_table_info('events')");
  if (columns != "seq,id,name,params,time,run,session,version")
    throw Damaged(file_.string(), "its events table has other columns");
}

void EventLog::Append(const LoggedEvent& event) {
  Query insert(db_.get(),
               "INSERT INTO events (id, name, params, time, run, session, version) VALUES (?1, ?2, ?3, ?4, "
               "?5, ?6, ?7)");
  insert.Bind(1, event.id)
      .Bind(2, event.name)
      .Bind(3, event.params.dump())
      .Bind(4, event.timeMs)
      .Bind(5, event.run)
      .Bind(6, int64_t{event.session})
      .Bind(7, event.version);
  // Outside a transaction the insert commits by itself in this step, so the flush follows a
  // finished write.
  insert.Step();
  DataFolder::Flush();
}

std::vector<LoggedEvent> EventLog::Read(const EventFilter& filter) const {
  // The parameters are numbered, so each keeps its index whichever clauses are left out: with only
  // a limit, ?4 is still bound at 4. The time range is half open: since 1000 until 2000 takes 1999
  // but not 2000.
  std::string sql = "SELECT id, name, params, time, run, session, version FROM events WHERE 1";
  if (filter.name) sql += " AND name = ?1";
  if (filter.sinceMs) sql += " AND time >= ?2";
  if (filter.untilMs) sql += " AND time < ?3";
  sql += " ORDER BY seq";
  if (filter.limit) sql += " LIMIT ?4";
  Query query(db_.get(), sql);
  if (filter.name) query.Bind(1, *filter.name);
  if (filter.sinceMs) query.Bind(2, *filter.sinceMs);
  if (filter.untilMs) query.Bind(3, *filter.untilMs);
  if (filter.limit) query.Bind(4, int64_t{*filter.limit});
  std::vector<LoggedEvent> events;
  while (query.Step()) {
    LoggedEvent& e = events.emplace_back();
    e.id = query.Text(0);
    e.name = query.Text(1);
    e.params = nlohmann::ordered_json::parse(query.Text(2), nullptr, false);
    e.timeMs = query.Integer(3);
    e.run = query.Text(4);
    e.session = static_cast<int>(query.Integer(5));
    e.version = query.Text(6);
  }
  return events;
}

int EventLog::Delete(const std::vector<std::string>& ids) {
  // Takes the write lock at once, waiting up to the busy timeout for another connection. All the
  // deletions then succeed or fail together.
  Execute(db_.get(), "BEGIN IMMEDIATE");
  int deleted = 0;
  try {
    Query erase(db_.get(), "DELETE FROM events WHERE id = ?1");
    for (const std::string& id : ids) {
      erase.Bind(1, id).Step();
      // One for a deleted row, zero for an id the log does not hold, so unknown or repeated ids
      // are not counted.
      deleted += sqlite3_changes(db_.get());
      erase.Reset();
    }
    Execute(db_.get(), "COMMIT");
  } catch (...) {
    // Called directly, not through Execute, so that a failing rollback cannot throw in place of
    // the first error.
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  DataFolder::Flush();
  return deleted;
}

int64_t EventLog::Count() const { return std::stoll(Scalar(db_.get(), "SELECT count(*) FROM events")); }

}  // namespace engine
