// A SqliteStore killed with SIGKILL in the middle of writing keeps every write that had
// returned, keeps the values of one SetInts together, and opens cleanly afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/killed_writer.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// Kills a writer again and again on one data folder and compares what a fresh SqliteStore finds
// there with the writes known to have returned. Each round passes KillWhileWriting a callback that
// opens the store on its first call, then takes the returned indexes as the acknowledged writes.
// The folder is kept between rounds, so each round starts from what the last kill left behind. The
// random seed is put in the failure trace so that the same draws can be repeated.
std::string Key(int round, std::int32_t index) {
  return "round" + std::to_string(round) + "/key" + std::to_string(index);
}

// Differs for every pair of round and index used here, so a value stored under the wrong key is
// noticed: round 2, index 10 gives 308.
int Value(int round, std::int32_t index) { return index * 31 - round; }

TEST(SqliteStoreDurability, AcknowledgedWritesSurviveSigkill) {
  test_support::TempFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  // Grows over the rounds, so each reopening also rechecks what was written before earlier kills.
  std::map<std::string, int> acknowledged;

  for (int round = 0; round < 5; ++round) {
    // The store is opened in the child only, once per round.
    std::optional<SqliteStore> writer;
    // An SQLite connection must not be carried across a fork, so the store is built on the first
    // call and not beforehand.
    const auto write = [&](std::int32_t index) {
      if (!writer) writer.emplace(folder.path());
      writer->SetInt(Key(round, index), Value(round, index));
    };
    const int killAfter = std::uniform_int_distribution(150, 250)(random);
    for (std::int32_t index : test_support::KillWhileWriting(write, killAfter, random))
      acknowledged[Key(round, index)] = Value(round, index);

    // Declared before the store so that it catches lines logged while opening, such as the one
    // about a damaged file.
    test_support::LogCapture log;
    SqliteStore store(folder.path());
    EXPECT_THAT(log.lines, ::testing::IsEmpty()) << "round " << round;
    for (const auto& [key, value] : acknowledged) {
      ASSERT_TRUE(store.HasKey(key)) << key << " in round " << round;
      ASSERT_EQ(store.GetInt(key), value) << key;
    }
  }
  // Keys contain the round number, so rounds do not overwrite each other and their counts add up.
  // More than 750 entries shows that the loop had real data to check.
  EXPECT_GT(acknowledged.size(), 5u * 150u);
}

TEST(SqliteStoreDurability, ValuesSetTogetherSurviveSigkillTogether) {
  test_support::TempFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  constexpr int kStartCoins = 1'000'000;
  // The temporary store is closed at the end of this statement, before the first writer opens the
  // folder.
  SqliteStore(folder.path()).SetInts({{"coins", kStartCoins}, {"items", 0}});

  int bought = 0;
  for (int round = 0; round < 20; ++round) {
    // The child buys one item after another for 200 coins each, the charge and the item in
    // one SetInts.
    std::optional<SqliteStore> writer;
    const auto buy = [&](std::int32_t) {
      if (!writer) writer.emplace(folder.path());
      const int item = writer->GetInt("items");
      // The item count doubles as the next item's number. With 3 items and 999400 coins, one
      // purchase writes coins 999200, item_3 and items 4.
      writer->SetInts({{"coins", writer->GetInt("coins") - 200},
                       {"item_" + std::to_string(item), 1},
                       {"items", item + 1}});
    };
    bought += static_cast<int>(
        test_support::KillWhileWriting(buy, std::uniform_int_distribution(10, 100)(random), random).size());

    SqliteStore store(folder.path());
    const int items = store.GetInt("items");
    int owned = 0;
    // The counter key "items" does not start with "item_", so it is not added to the sum.
    for (const auto& [key, value] : store.entries()) owned += key.starts_with("item_") ? value : 0;
    ASSERT_EQ(owned, items) << "round " << round;
    ASSERT_EQ(store.GetInt("coins"), kStartCoins - 200 * items) << "round " << round;
    // Not an equality: a purchase may be committed just before the kill without having been
    // reported as returned.
    ASSERT_GE(items, bought) << "every purchase that returned is kept, round " << round;
  }
}

}  // namespace
}  // namespace engine
