/*
 * Keeps analytics events as rows of a SQLite table and reads them back as untrusted input. Append
 * and RowEvent both apply LoggedEvent's own check, one on the way in and one on the way out. Read
 * walks the rows in seq order and counts those that hold no event, while Delete removes
 * acknowledged ids in a single transaction. The statements run on the connection that file_ holds.
 */
#include "engine/services/event_log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <limits>
#include <utility>

#include "engine/core/printable.h"
#include "engine/store/data_folder.h"
#include "engine/store/sqlite_error.h"
#include "engine/store/sqlite_statement.h"
#include "engine/store/store_error.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// RowEvent and Read address these columns by position, with seq at 0 and version at 7, so both
// queries must keep the same order.
constexpr const char* kRows =
    "SELECT seq, id, name, params, time, run, session, version FROM events ORDER BY seq";
constexpr const char* kRowsAfter =
    "SELECT seq, id, name, params, time, run, session, version FROM events WHERE seq > ?1 ORDER BY seq";

// The column list describes the same table as createTable, so a change to one needs the same
// change in the other. AUTOINCREMENT keeps SQLite from reusing the seq of a deleted row, which is
// why ordering by seq stays the order of appending.
SqliteFileDef EventLogFile(const fs::path& dataFolder) {
  return {.file = dataFolder / EventLog::kFileName,
          .kind = "event log",
          .table = "events",
          .columns = {{"seq", "INTEGER", 1},
                      {"id", "TEXT", 0},
                      {"name", "TEXT", 0},
                      {"params", "TEXT", 0},
                      {"time", "INTEGER", 0},
                      {"run", "TEXT", 0},
                      {"session", "INTEGER", 0},
                      {"version", "TEXT", 0}},
          .createTable =
              "CREATE TABLE IF NOT EXISTS events (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT NOT "
              "NULL UNIQUE, name TEXT NOT NULL, params TEXT NOT NULL, time INTEGER NOT NULL, run TEXT "
              "NOT NULL, session INTEGER NOT NULL, version TEXT NOT NULL)",
          // The uploader's connection and the game's share the file.
          .busyTimeoutMs = 5000,
          .longestValue = EventLog::kLongestValue};
}

const char* TypeName(int type) {
  switch (type) {
    case SQLITE_INTEGER:
      return "an integer";
    case SQLITE_FLOAT:
      return "a real number";
    case SQLITE_TEXT:
      return "a text";
    case SQLITE_BLOB:
      return "a blob";
    default:
      return "NULL";
  }
}

// The event a row of kRows holds, or why it holds none.
Result<LoggedEvent> RowEvent(const SqliteStatement& row) {
  // SQLite lets a column hold a value of another type than the declared one, so each is checked
  // before it is read. The list starts at column 1 because seq, an INTEGER PRIMARY KEY, can hold
  // nothing but an integer.
  constexpr std::array<std::pair<const char*, int>, 7> kColumns = {{{"id", SQLITE_TEXT},
                                                                    {"name", SQLITE_TEXT},
                                                                    {"params", SQLITE_TEXT},
                                                                    {"time", SQLITE_INTEGER},
                                                                    {"run", SQLITE_TEXT},
                                                                    {"session", SQLITE_INTEGER},
                                                                    {"version", SQLITE_TEXT}}};
  for (int column = 1; column <= static_cast<int>(kColumns.size()); ++column) {
    const auto& [name, type] = kColumns[static_cast<size_t>(column - 1)];
    if (row.Type(column) != type)
      return Failure{
          fmt::format("its {} column holds {}, not {}", name, TypeName(row.Type(column)), TypeName(type))};
  }
  LoggedEvent event;
  event.id = row.Text(1);
  event.name = row.Text(2);
  Result<nlohmann::ordered_json> params = ParseEventParams(row.Text(3));
  if (!params) return Failure{params.reason()};
  event.params = std::move(*params);
  event.timeMs = row.Integer(4);
  event.run = row.Text(5);
  const int64_t session = row.Integer(6);
  // Checked while still 64 bits wide: with a 32-bit int, a stored 2147483648 is refused here
  // rather than changed by the cast below.
  if (session < 1 || session > std::numeric_limits<int>::max())
    return Failure{
        fmt::format("its session {} is not between 1 and {}", session, std::numeric_limits<int>::max())};
  event.session = static_cast<int>(session);
  event.version = row.Text(7);
  if (std::optional<std::string> problem = event.Problem()) return Failure{*problem};
  return event;
}

// An unset field lets every event through. With the end exclusive, the ranges 1000 to 2000 and
// 2000 to 3000 share no event: one at 2000 belongs to the second alone.
bool Matches(const EventFilter& filter, const LoggedEvent& event) {
  return (!filter.name || event.name == *filter.name) &&
         (!filter.sinceMs || event.timeMs >= *filter.sinceMs) &&
         (!filter.untilMs || event.timeMs < *filter.untilMs);
}

// Steps a statement to its end and drops any rows; used for the transaction commands.
void Execute(const SqliteFile& file, const char* sql) {
  SqliteStatement statement(file, sql);
  while (statement.Next()) {
  }
}

}  // namespace

EventLog::EventLog(const fs::path& dataFolder) : file_(EventLogFile(dataFolder)) {}

void EventLog::Append(const LoggedEvent& event) {
  // The same check RowEvent makes on reading, so an event that Read would pass over for its bounds
  // is refused before it reaches the file.
  if (std::optional<std::string> problem = event.Problem()) {
    throw StoreError(file().string(),
                     fmt::format("cannot keep the event \"{}\": {}", Printable(event.name, 40), *problem));
  }
  SqliteStatement insert(
      file_,
      "INSERT INTO events (id, name, params, time, run, session, version) VALUES (?1, ?2, ?3, "
      "?4, ?5, ?6, ?7)");
  insert.Bind(1, event.id)
      .Bind(2, event.name)
      .Bind(3, event.params.dump())
      .Bind(4, event.timeMs)
      .Bind(5, event.run)
      .Bind(6, int64_t{event.session})
      .Bind(7, event.version);
  if (std::optional<std::string> error = insert.Run())
    throw StoreError(file().string(),
                     fmt::format("cannot keep the event \"{}\": {}", Printable(event.name, 40), *error));
  DataFolder::Flush();
}

// Reads the rows one after another, with the filter applied here rather than in SQL, so that
// a row that fails to read is always the one after the last row read.
EventRead EventLog::Read(const EventFilter& filter) const {
  EventRead read;
  // Counts every bad row but words only the first, so a badly damaged log yields one short
  // message.
  const auto skip = [&read](int64_t seq, const std::string& reason) {
    if (read.skipped++ == 0) read.firstSkipped = fmt::format("row {}: {}", seq, reason);
  };
  // Tested before the next row is fetched, so a limit of 0 reads no row. Skipped and unmatched
  // rows do not count towards it.
  const auto full = [&] { return filter.limit && static_cast<int>(read.events.size()) >= *filter.limit; };
  std::optional<int64_t> after;  // the number of the last row looked at
  while (true) {
    try {
      // Each pass of the outer loop starts a new query just after the last row looked at; a second
      // pass happens only when an oversized value broke off the one before.
      SqliteStatement rows(file_, after ? kRowsAfter : kRows);
      if (after) rows.Bind(1, *after);
      while (!full() && rows.Next()) {
        // Set before the row is judged, so that a row holding no event is also left behind if the
        // query has to start again.
        after = rows.Integer(0);
        Result<LoggedEvent> event = RowEvent(rows);
        if (!event)
          skip(*after, event.reason());
        else if (Matches(filter, *event))
          read.events.push_back(std::move(*event));
      }
      return read;
    } catch (const SqliteError& error) {
      // Any other SQLite failure is the caller's to handle; only an oversized value can be stepped
      // over.
      if (error.code() != SQLITE_TOOBIG) throw;
      // The next row holds a value too long to read: step over it by its number alone.
      SqliteStatement next(
          file_, after ? "SELECT min(seq) FROM events WHERE seq > ?1" : "SELECT min(seq) FROM events");
      if (after) next.Bind(1, *after);
      // min() over no rows still gives one row, holding NULL. Then there is no row to step over,
      // and the original error goes on to the caller.
      if (!next.Next() || next.Type(0) != SQLITE_INTEGER) throw;
      // Moving past the bad row is what lets the loop end. If row 4 was read and row 5 is too
      // long, the query above finds 5, and the next pass asks for seq > 5.
      after = next.Integer(0);
      skip(*after, fmt::format("it holds a value longer than {} bytes", kLongestValue));
    }
  }
}

int EventLog::Delete(const std::vector<std::string>& ids) {
  // IMMEDIATE takes the write lock at the start instead of at the first DELETE. It stands outside
  // the try because, if it fails, there is no transaction to roll back.
  Execute(file_, "BEGIN IMMEDIATE");
  int deleted = 0;
  try {
    SqliteStatement erase(file_, "DELETE FROM events WHERE id = ?1");
    for (const std::string& id : ids) {
      if (std::optional<std::string> error = erase.Bind(1, id).Run())
        throw StoreError(file().string(), "cannot delete acknowledged events: " + *error);
      // Counts rows actually removed: an id that is not in the log adds 0, and one listed twice
      // adds 1 and then 0.
      deleted += sqlite3_changes(file_.db());
    }
    Execute(file_, "COMMIT");
  } catch (...) {
    // The result is ignored on purpose of the rethrow: the caller gets the error that stopped the
    // deletion, not one from the rollback.
    sqlite3_exec(file_.db(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
  DataFolder::Flush();
  return deleted;
}

int64_t EventLog::Count() const {
  SqliteStatement count(file_, "SELECT count(*) FROM events");
  return count.Next() ? count.Integer(0) : 0;
}

}  // namespace engine
