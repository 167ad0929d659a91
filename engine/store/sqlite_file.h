// One SQLite file of the data folder (the store, the event log), opened the one way they all
// need: checked before SQLite touches it, proved writable, in the platform's journal with
// synced commits, and, when it is damaged, set aside whole with its companion files.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

class SqliteFile;

// One column of a table, as PRAGMA table_info tells it.
struct SqliteColumn {
  std::string name;
  std::string type;
  int key = 0;  // its place in the primary key, from 1; 0 outside it
  bool operator==(const SqliteColumn&) const = default;
};

struct SqliteFileDef {
  std::filesystem::path file;
  // What the file is, in messages and log lines: "store", "event log".
  std::string kind;
  // The table that makes the file one of its kind: a file without tables gets it; a file
  // with tables must hold it with exactly these columns.
  std::string table;
  std::vector<SqliteColumn> columns;
  std::string createTable;  // "CREATE TABLE IF NOT EXISTS ..."
  // How long a write waits for another connection's before it fails.
  int busyTimeoutMs = 2000;
  // The longest text or blob the connection reads or writes, in bytes, once SQLite has
  // checked the file: a read of a longer one fails with SQLITE_TOOBIG instead of taking the
  // memory, and a file whose `load` meets one is damaged.
  int longestValue = 1 << 20;
  // Reads what the file holds before anything is written to it; throws SqliteError
  // (SqliteError::Damaged for a value that is not of the kind). Runs again on the fresh
  // file when a damaged one was set aside.
  std::function<void(const SqliteFile&)> load = nullptr;
};

class SqliteFile {
 public:
  // Opens the file, creating it when missing. A file that is not a sound one of its kind
  // (not a database, corrupt, another table, a folder, a device, a link to one, companion
  // files without their database) is set aside with its companions (MoveAsideDamagedFile),
  // logged in one line, and replaced by a fresh one. Throws StoreError when the file cannot
  // be used at all: it cannot be opened or written, or another program holds it.
  explicit SqliteFile(SqliteFileDef def);
  ~SqliteFile();
  SqliteFile(const SqliteFile&) = delete;
  SqliteFile& operator=(const SqliteFile&) = delete;

  sqlite3* db() const { return db_.get(); }
  const std::filesystem::path& path() const { return def_.file; }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };

  // Why the file is damaged, or nothing once it is open.
  std::optional<std::string> TryOpen();
  void Open();
  void CheckContents();

  SqliteFileDef def_;
  std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
