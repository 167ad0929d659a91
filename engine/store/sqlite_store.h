// The game's saved values in a SQLite file in the data folder. Every write is committed
// and synced before it returns; a damaged file is kept aside and a fresh store started.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/key_value_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore : public KeyValueStore {
 public:
  static constexpr const char* kFileName = "store.sqlite";

  // Opens <dataFolder>/store.sqlite, creating it when missing. A file that is damaged or
  // is not one of our stores is moved aside (MoveAsideDamagedFile), logged, and replaced
  // by a fresh store. Throws StoreError when the file cannot be used at all.
  explicit SqliteStore(const std::filesystem::path& dataFolder);
  ~SqliteStore() override;

  const std::filesystem::path& file() const { return file_; }

 protected:
  void Store(const std::string& key, int value) override;
  void EraseAll() override;

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

  // Returns why the file is damaged, or nothing once the store is open.
  std::optional<std::string> TryOpen();
  void Open();
  void Close();
  void LoadValues();
  Statement Prepare(const char* sql);
  // Runs a prepared write; returns SQLite's error if it failed.
  std::optional<std::string> Run(sqlite3_stmt* statement);

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> db_;
  Statement upsert_;
  Statement deleteAll_;
};

}  // namespace engine
