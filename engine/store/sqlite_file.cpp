#include "engine/store/sqlite_file.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <array>
#include <chrono>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/damaged_file.h"
#include "engine/store/data_folder.h"
#include "engine/store/journal_mode.h"
#include "engine/store/sqlite_error.h"
#include "engine/store/sqlite_statement.h"
#include "engine/store/sqlite_write_check.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kHeader{"SQLite format 3\0", 16};

// The companions that hold commits; -shm is only an index that SQLite rebuilds.
constexpr std::array<const char*, 2> kJournals = {"-wal", "-journal"};

// A journal beside a database that is missing or empty cannot be replayed into it, and SQLite
// would delete or overwrite it: it is kept aside instead.
std::optional<std::string> StrayJournal(const fs::path& file) {
  for (const char* suffix : kJournals) {
    const fs::path journal(file.string() + suffix);
    std::error_code error;
    const fs::file_status status = fs::symlink_status(journal, error);
    if (!fs::exists(status)) continue;
    if (!fs::is_regular_file(status) || fs::file_size(journal, error) != 0)
      return fmt::format("its {} is there without the database", suffix);
  }
  return std::nullopt;
}

// What is wrong with the file that SQLite must not see: it would block on a FIFO, write a
// link to /dev/null into nothing, and, opening something that is not a database, delete or
// play back the -wal and -journal beside it.
std::optional<std::string> ProblemBeforeOpening(const fs::path& file) {
  std::error_code error;
  const fs::file_status link = fs::symlink_status(file, error);
  if (!fs::exists(link)) return StrayJournal(file);
  const fs::file_status target = fs::status(file, error);
  if (fs::is_symlink(link)) {
    if (!fs::exists(target)) return "it is a link to nothing";
    if (!fs::is_regular_file(target))
      return fmt::format("it is a link to {}, which is not a file", fs::read_symlink(file, error).string());
  }
  if (fs::is_directory(target)) return "it is a folder";
  if (!fs::is_regular_file(target)) return "it is not a file";

  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;  // SQLite will tell why it cannot be read
  std::array<char, kHeader.size()> start{};
  in.read(start.data(), start.size());
  if (in.gcount() == 0) return StrayJournal(file);  // empty: SQLite makes it a new database
  if (in.gcount() != static_cast<std::streamsize>(start.size()) ||
      std::string_view(start.data(), start.size()) != kHeader) {
    return "it is not a SQLite database";
  }
  return std::nullopt;
}

std::string FirstText(const SqliteFile& file, const std::string& sql) {
  SqliteStatement query(file, sql);
  return query.Next() ? query.Text(0) : std::string();
}

}  // namespace

void SqliteFile::Closer::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

SqliteFile::SqliteFile(SqliteFileDef def) : def_(std::move(def)) {
  const std::optional<std::string> damage = TryOpen();
  if (!damage) return;
  const fs::path kept = MoveAsideDamagedFile(def_.file, std::chrono::system_clock::now());
  Log::Warning(fmt::format("{}: {} is damaged ({}); kept it as {} and started a fresh {}", def_.kind,
                           def_.file.string(), *damage, kept.string(), def_.kind));
  if (const std::optional<std::string> again = TryOpen()) {
    throw StoreError(def_.file.string(), fmt::format("the fresh {} is damaged too ({})", def_.kind, *again));
  }
  DataFolder::Flush();
}

SqliteFile::~SqliteFile() = default;

std::optional<std::string> SqliteFile::TryOpen() {
  try {
    Open();
    return std::nullopt;
  } catch (const SqliteError& error) {
    if (!error.damaged())
      throw StoreError(def_.file.string(), fmt::format("cannot open the {}: {}", def_.kind, error.reason()));
    db_.reset();
    return error.reason();
  }
}

void SqliteFile::Open() {
  const std::string file = def_.file.string();
  if (const std::optional<std::string> problem = ProblemBeforeOpening(def_.file))
    throw SqliteError::Damaged(file, *problem);
  sqlite3* db = nullptr;
  const int opened = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite hands back a handle even when opening fails, to read the error from.
  db_.reset(db);
  if (opened != SQLITE_OK) throw SqliteError::Of(db, file);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, def_.busyTimeoutMs);

  // Checked before anything writes, so that a file that is not ours is kept as it was; until
  // then closing must not checkpoint the -wal into the file and delete it.
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  CheckContents();
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  CheckWritable(db, def_.file);

  // On a desktop write-ahead logging with synchronous=FULL (JournalMode): a commit appends to
  // the log and syncs it, one fsync per write, and a crash at any point leaves a log SQLite
  // replays or ignores on the next open. The rollback journal with FULL syncs more often and
  // still does not sync the journal's deletion, so a power cut right after a commit could
  // roll that commit back.
  if (FirstText(*this, fmt::format("PRAGMA journal_mode={}", JournalMode())) != JournalMode()) {
    throw StoreError(file, fmt::format("cannot open the {}: its file system does not support {}", def_.kind,
                                       JournalModeName()));
  }
  FirstText(*this, "PRAGMA synchronous=FULL");
  FirstText(*this, def_.createTable);
}

void SqliteFile::CheckContents() {
  const std::string file = def_.file.string();
  try {
    SqliteStatement check(*this, "PRAGMA quick_check");
    while (check.Next()) {
      if (const std::string problem = check.Text(0); problem != "ok")
        throw SqliteError::Damaged(file, "integrity check failed: " + problem);
    }
    // SQLite's own check reads values whole, and a value too long for the reads that follow is
    // no fault of the file's structure: from here on every read is held to the longest value.
    sqlite3_limit(db_.get(), SQLITE_LIMIT_LENGTH, def_.longestValue);
    // A database with no tables at all is what a first launch killed before its first commit
    // leaves behind: it is a new file, not a damaged one.
    if (FirstText(*this, "SELECT count(*) FROM sqlite_schema") == "0") return;
    std::vector<SqliteColumn> columns;
    SqliteStatement info(*this, fmt::format("PRAGMA table_info({})", def_.table));
    while (info.Next()) columns.push_back({info.Text(1), info.Text(2), static_cast<int>(info.Integer(5))});
    if (columns.empty()) throw SqliteError::Damaged(file, fmt::format("it has no {} table", def_.table));
    if (columns != def_.columns)
      throw SqliteError::Damaged(file, fmt::format("its {} table has other columns", def_.table));
    if (def_.load) def_.load(*this);
  } catch (const SqliteError& error) {
    if (error.code() != SQLITE_TOOBIG) throw;
    throw SqliteError::Damaged(file, fmt::format("it holds a value longer than {} bytes", def_.longestValue));
  }
}

}  // namespace engine
