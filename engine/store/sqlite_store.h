// The game's saved values in a SQLite file in the data folder. Every write is committed
// and synced before it returns; a damaged file is kept aside and a fresh store started.
// Reads come from the values read at open: the run holds the folder's DataFolderLock, so no
// other copy of the game writes the file meanwhile.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/key_value_store.h"

struct sqlite3;

namespace engine {

class SqliteStore : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "store.sqlite";
  // A prepared statement on the store's file (defined with the store).
  class Statement;

  // Opens <dataFolder>/store.sqlite, creating it when missing. A file that is damaged or
  // is not one of our stores is moved aside (MoveAsideDamagedFile), logged, and replaced
  // by a fresh store. Throws StoreError when the file cannot be used at all.
  explicit SqliteStore(const std::filesystem::path& dataFolder);
  ~SqliteStore() override;

  const std::filesystem::path& file() const { return file_; }

 protected:
  void Store(const std::string& key, int value) override;
  // One transaction: committed and synced as a whole, or rolled back.
  void StoreAll(const std::vector<std::pair<std::string, int>>& values) override;
  void EraseAll() override;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };

  // Returns why the file is damaged, or nothing once the store is open.
  std::optional<std::string> TryOpen();
  void Open();
  void Close();
  void LoadValues();

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> db_;
  std::unique_ptr<Statement> upsert_;
  std::unique_ptr<Statement> deleteAll_;
  std::unique_ptr<Statement> begin_;
  std::unique_ptr<Statement> commit_;
  std::unique_ptr<Statement> rollback_;
};

}  // namespace engine
