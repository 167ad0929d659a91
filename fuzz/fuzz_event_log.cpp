// The event log's rows as a hostile file could hold them: whatever the columns hold, `inkwall
// events` prints one JSON object a line for each row that holds an event, counts the others,
// and the uploader's batch is made of the same events.
//
// The input is rows separated by a line "---", each of seven lines, one a column (id, name,
// params, time, run, session, version; a missing one is NULL). A line's first byte says what
// the column holds: 'n' NULL, 'i' an integer (the decimal after it), 'r' a real, 't' the text
// after it, 'b' the bytes after it as a blob, 'x' the text after the first space repeated the
// count before it ("x100000 [" is 100,000 brackets), anything else the whole line as text.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/event_batch.h"
#include "engine/services/event_log.h"
#include "game/services/event_listing.h"

namespace {

namespace fs = std::filesystem;

// Repeated texts stop here: far past what the log reads, within the fuzzer's memory.
constexpr std::size_t kLongestRepeat = 1 << 21;
constexpr int kColumns = 7;

// One folder for the whole run, its log made once with a table that takes any row; each
// input empties it and fills it again through a connection of its own.
class Folder {
 public:
  Folder() {
    std::string name = (fs::temp_directory_path() / "fuzz-event-log-XXXXXX").string();
    if (!::mkdtemp(name.data())) std::abort();
    path_ = name;
    sqlite3_open((path_ / engine::EventLog::kFileName).c_str(), &db_);
    Exec(
        "PRAGMA journal_mode=wal; PRAGMA synchronous=OFF; CREATE TABLE events (seq INTEGER PRIMARY KEY "
        "AUTOINCREMENT, id TEXT, name TEXT, params TEXT, time INTEGER, run TEXT, session INTEGER, version "
        "TEXT)");
  }
  ~Folder() {
    sqlite3_close(db_);
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }

  const fs::path& path() const { return path_; }
  sqlite3* db() const { return db_; }
  void Exec(const char* sql) const {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
  }

 private:
  fs::path path_;
  sqlite3* db_ = nullptr;
};

void BindColumn(sqlite3_stmt* insert, int parameter, std::string_view line) {
  const char kind = line.empty() ? 'n' : line[0];
  const std::string rest(line.substr(line.empty() ? 0 : 1));
  switch (kind) {
    case 'n':
      sqlite3_bind_null(insert, parameter);
      return;
    case 'i':
      sqlite3_bind_int64(insert, parameter, std::strtoll(rest.c_str(), nullptr, 10));
      return;
    case 'r':
      sqlite3_bind_double(insert, parameter, std::strtod(rest.c_str(), nullptr));
      return;
    case 't':
      sqlite3_bind_text(insert, parameter, rest.data(), static_cast<int>(rest.size()), SQLITE_TRANSIENT);
      return;
    case 'b':
      sqlite3_bind_blob(insert, parameter, rest.data(), static_cast<int>(rest.size()), SQLITE_TRANSIENT);
      return;
    case 'x': {
      const size_t space = rest.find(' ');
      const std::string unit = space == std::string::npos ? std::string("[") : rest.substr(space + 1);
      const unsigned long long count = std::strtoull(rest.c_str(), nullptr, 10);
      std::string text;
      while (!unit.empty() && text.size() < kLongestRepeat && text.size() / unit.size() < count) text += unit;
      sqlite3_bind_text(insert, parameter, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      return;
    }
    default:
      sqlite3_bind_text(insert, parameter, line.data(), static_cast<int>(line.size()), SQLITE_TRANSIENT);
  }
}

// Fills the log with the input's rows; returns how many there are.
int64_t WriteRows(const Folder& folder, std::string_view input) {
  folder.Exec("BEGIN; DELETE FROM events");
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(
      folder.db(),
      "INSERT INTO events (id, name, params, time, run, session, version) VALUES (?1, ?2, ?3, ?4, "
      "?5, ?6, ?7)",
      -1, &insert, nullptr);
  int64_t rows = 0;
  while (!input.empty() && rows < 64) {
    const size_t end = input.find("\n---\n");
    std::string_view row = input.substr(0, end);
    input = end == std::string_view::npos ? std::string_view() : input.substr(end + 5);
    for (int column = 1; column <= kColumns; ++column) {
      const size_t eol = row.find('\n');
      BindColumn(insert, column, row.empty() && eol == std::string_view::npos ? "n" : row.substr(0, eol));
      row = eol == std::string_view::npos ? std::string_view() : row.substr(eol + 1);
    }
    if (sqlite3_step(insert) == SQLITE_DONE) ++rows;
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  sqlite3_finalize(insert);
  folder.Exec("COMMIT");
  return rows;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The line of `inkwall events` on rows passed over would flood the fuzzer's output.
  engine::Log::SetStderr(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const Folder folder;
  const int64_t rows = WriteRows(folder, std::string_view(reinterpret_cast<const char*>(data), size));

  engine::EventLog log(folder.path());
  const engine::EventRead read = log.Read();
  if (static_cast<int64_t>(read.events.size()) + read.skipped != rows) __builtin_trap();

  // What `inkwall events` prints: each line a JSON object of an event read.
  char* printed = nullptr;
  size_t printedSize = 0;
  std::FILE* out = ::open_memstream(&printed, &printedSize);
  if (inkwall::PrintEvents(folder.path(), {}, out) != static_cast<int>(read.events.size())) __builtin_trap();
  std::fclose(out);
  std::string_view lines(printed, printedSize);
  size_t count = 0;
  while (!lines.empty()) {
    const size_t eol = lines.find('\n');
    if (eol == std::string_view::npos) __builtin_trap();
    const auto event = nlohmann::json::parse(lines.substr(0, eol), nullptr, false);
    if (!event.is_object() || !event["params"].is_object() || !event["time"].is_string()) __builtin_trap();
    lines.remove_prefix(eol + 1);
    ++count;
  }
  std::free(printed);
  if (count != read.events.size()) __builtin_trap();

  // The uploader's batch: the oldest events, the rows between them passed over.
  engine::UploadBatch report;
  const engine::EventBatch batch = engine::EventBatch::Oldest(log, 3, report);
  const auto body = nlohmann::json::parse(batch.body(), nullptr, false);
  if (!report.error.empty() || !body.is_object() ||
      body["events"].size() != std::min<size_t>(read.events.size(), 3))
    __builtin_trap();
  return 0;
}
