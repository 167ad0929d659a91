// The game's saved values in a SQLite file in the data folder. Every write is committed
// and synced before it returns; a damaged file is kept aside and a fresh store started.
// Reads come from the values read at open: the run holds the folder's DataFolderLock, so no
// other copy of the game writes the file meanwhile.
#pragma once

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/key_value_store.h"
#include "engine/store/sqlite_file.h"
#include "engine/store/sqlite_statement.h"

namespace engine {

class SqliteStore : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "store.sqlite";

  // Opens <dataFolder>/store.sqlite, creating it when missing. A file that is damaged or
  // is not one of our stores is moved aside, logged, and replaced by a fresh store
  // (SqliteFile). Throws StoreError when the file cannot be used at all.
  explicit SqliteStore(const std::filesystem::path& dataFolder);
  ~SqliteStore() override;

  const std::filesystem::path& file() const { return file_.path(); }

 protected:
  void Store(const std::string& key, int value) override;
  // One transaction: committed and synced as a whole, or rolled back.
  void StoreAll(const std::vector<std::pair<std::string, int>>& values) override;
  void EraseAll() override;

 private:
  void LoadValues(const SqliteFile& file);
  // Outside a transaction, committed and synced before it returns.
  void Upsert(const std::string& key, int value);

  SqliteFile file_;
  SqliteStatement upsert_;
  SqliteStatement deleteAll_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
};

}  // namespace engine
