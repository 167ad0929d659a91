// The behaviour every KeyValueStore backend must share, run over each backend.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/memory_store.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Runs one set of tests over each store implementation through the KeyValueStore interface. A
// Backend pairs a name with a function that opens a store in a given folder; the fixture calls it
// for every test, so each one starts with a new folder and an empty store. Another implementation
// joins by being added to the list at the end of the file.
struct Backend {
  std::string name;
  std::function<std::unique_ptr<KeyValueStore>(const std::filesystem::path& folder)> open;

  friend void PrintTo(const Backend& backend, std::ostream* out) { *out << backend.name; }
};

class StoreContract : public ::testing::TestWithParam<Backend> {
 protected:
  // Must be declared before store_, which is opened inside it. Destruction runs in reverse, so the
  // store is closed before its folder is removed.
  test_support::TempFolder folder_;
  std::unique_ptr<KeyValueStore> store_ = GetParam().open(folder_.path());
};

TEST_P(StoreContract, AbsentKeyGivesTheDefaultAndIsNotPresent) {
  EXPECT_EQ(store_->GetInt("missing"), 0);
  EXPECT_EQ(store_->GetInt("missing", 42), 42);
  EXPECT_FALSE(store_->HasKey("missing"));
}

TEST_P(StoreContract, StoredValuesComeBackAndArePresent) {
  // Zero must still count as present; odd keys must be stored as data, never as SQL.
  const std::vector<std::pair<std::string, int>> cases = {
      {"coins", 5},
      {"zero", 0},
      {"negative", -17},
      {"smallest", INT_MIN},
      {"largest", INT_MAX},
      {"", 3},
      {"it's a key\"; DROP TABLE ints; --", 9},
      {"level/3 é ✓", 11},
      {std::string("nul\0inside", 10), 13},
  };
  // Everything is written before anything is read, so two keys that were confused with each other
  // would show up as a wrong value.
  for (const auto& [key, value] : cases) store_->SetInt(key, value);
  for (const auto& [key, value] : cases) {
    EXPECT_TRUE(store_->HasKey(key)) << key;
    // 99 is none of the stored values, so a missing key cannot pass by way of the default.
    EXPECT_EQ(store_->GetInt(key, 99), value) << key;
  }
  EXPECT_FALSE(store_->HasKey("nul")) << "a key must not be cut at a NUL byte";
}

TEST_P(StoreContract, OverwriteKeepsTheLatestValue) {
  store_->SetInt("stars", 1);
  store_->SetInt("stars", -2);
  store_->SetInt("other", 7);
  EXPECT_EQ(store_->GetInt("stars"), -2);
  EXPECT_EQ(store_->GetInt("other"), 7);
  // The overwritten key appears once, with its last value.
  EXPECT_EQ(store_->entries(), (std::map<std::string, int>{{"other", 7}, {"stars", -2}}));
}

TEST_P(StoreContract, DeleteAllForgetsEveryKeyAndTheStoreGoesOn) {
  store_->SetInt("a", 1);
  // A stored 0 reads the same as an absent key, so HasKey has to tell whether it is gone.
  store_->SetInt("b", 0);
  store_->DeleteAll();
  EXPECT_FALSE(store_->HasKey("a"));
  EXPECT_FALSE(store_->HasKey("b"));
  EXPECT_EQ(store_->GetInt("a", -1), -1);
  EXPECT_TRUE(store_->entries().empty());

  store_->SetInt("a", 2);
  EXPECT_EQ(store_->GetInt("a"), 2);
}

TEST_P(StoreContract, ObserverIsToldOfEveryWriteInOrder) {
  std::vector<std::string> events;
  auto recordSet = [&](const std::string& key, int value) {
    events.push_back(key + "=" + std::to_string(value));
  };
  store_->SetObserver({.onSet = recordSet, .onDeleteAll = [&] { events.push_back("clear"); }});
  store_->SetInt("a", 1);
  // Writing the same value again is still reported; the observer hears of writes, not of changes.
  // The two reads that follow add no event.
  store_->SetInt("a", 1);
  store_->GetInt("a");
  store_->HasKey("a");
  store_->DeleteAll();
  store_->SetInt("b", INT_MIN);

  EXPECT_EQ(events, (std::vector<std::string>{"a=1", "a=1", "clear", "b=" + std::to_string(INT_MIN)}));

  // An observer without callbacks switches reporting off, and the write below must still work with
  // nothing to call.
  store_->SetObserver({});
  store_->SetInt("c", 1);
  EXPECT_EQ(events.size(), 4u);
}

TEST_P(StoreContract, SetIntsStoresEveryValueAndTellsTheObserverOfEachInOrder) {
  std::vector<std::string> events;
  store_->SetObserver({.onSet = [&](const std::string& key, int value) {
    events.push_back(key + "=" + std::to_string(value));
  }});
  store_->SetInt("coins", 200);
  // Reported as three separate events in list order, with the new coins value and not the 200 it
  // replaces.
  store_->SetInts({{"coins", 0}, {"item_3", 1}, {"skin", 3}});
  EXPECT_EQ(store_->entries(), (std::map<std::string, int>{{"coins", 0}, {"item_3", 1}, {"skin", 3}}));
  EXPECT_EQ(events, (std::vector<std::string>{"coins=200", "coins=0", "item_3=1", "skin=3"}));
}

INSTANTIATE_TEST_SUITE_P(
    Backends, StoreContract,
    ::testing::Values(Backend{"Memory",
                              [](const std::filesystem::path&) -> std::unique_ptr<KeyValueStore> {
                                // Keeps nothing on disk, so the folder is ignored.
                                return std::make_unique<MemoryStore>();
                              }},
                      Backend{"Sqlite",
                              [](const std::filesystem::path& folder) -> std::unique_ptr<KeyValueStore> {
                                return std::make_unique<SqliteStore>(folder);
                              }}),
    [](const ::testing::TestParamInfo<Backend>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
