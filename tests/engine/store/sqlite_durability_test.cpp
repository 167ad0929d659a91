// A SqliteStore killed with SIGKILL in the middle of writing keeps every write that had
// returned, keeps the values of one SetInts together, and opens cleanly afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/store/sqlite_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

std::string Key(int round, std::int32_t index) {
  return "round" + std::to_string(round) + "/key" + std::to_string(index);
}

int Value(int round, std::int32_t index) { return index * 31 - round; }

// Runs in the forked child: writes keys until killed, acknowledging each one on the pipe
// only after SetInt has returned.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int round, int ackPipe) {
  try {
    SqliteStore store(folder);
    for (std::int32_t index = 0;; ++index) {
      store.SetInt(Key(round, index), Value(round, index));
      if (::write(ackPipe, &index, sizeof index) != sizeof index) ::_exit(2);
    }
  } catch (...) {
    ::_exit(3);
  }
}

bool ReadAck(int ackPipe, std::int32_t& index) {
  return ::read(ackPipe, &index, sizeof index) == sizeof index;
}

TEST(SqliteStoreDurability, AcknowledgedWritesSurviveSigkill) {
  test_support::TempFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::map<std::string, int> acknowledged;

  // The store is only ever opened after fork, so no SQLite state crosses into the child.
  for (int round = 0; round < 5; ++round) {
    int ackPipe[2];
    ASSERT_EQ(::pipe(ackPipe), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ackPipe[0]);
      WriteUntilKilled(folder.path(), round, ackPipe[1]);
    }
    ::close(ackPipe[1]);

    const int killAfter = std::uniform_int_distribution(150, 250)(random);
    std::int32_t index = 0;
    for (int acks = 0; acks < killAfter && ReadAck(ackPipe[0], index); ++acks) {
      acknowledged[Key(round, index)] = Value(round, index);
    }
    // Land the kill anywhere in the write that follows, not right after an acknowledgement.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
    ::kill(child, SIGKILL);
    // Acknowledgements still in the pipe were for writes that had returned too.
    while (ReadAck(ackPipe[0], index)) acknowledged[Key(round, index)] = Value(round, index);
    ::close(ackPipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped on its own, status " << status;

    test_support::LogCapture log;
    SqliteStore store(folder.path());
    EXPECT_THAT(log.lines, ::testing::IsEmpty()) << "round " << round;
    for (const auto& [key, value] : acknowledged) {
      ASSERT_TRUE(store.HasKey(key)) << key << " in round " << round;
      ASSERT_EQ(store.GetInt(key), value) << key;
    }
  }
  EXPECT_GT(acknowledged.size(), 5u * 150u);
}

// Runs in the forked child: buys one item after another for 200 coins each, the charge and
// the item in one SetInts, until killed.
[[noreturn]] void BuyUntilKilled(const std::filesystem::path& folder) {
  try {
    SqliteStore store(folder);
    for (int item = store.GetInt("items");; ++item)
      store.SetInts(
          {{"coins", store.GetInt("coins") - 200}, {"item_" + std::to_string(item), 1}, {"items", item + 1}});
  } catch (...) {
    ::_exit(3);
  }
}

TEST(SqliteStoreDurability, ValuesSetTogetherSurviveSigkillTogether) {
  test_support::TempFolder folder;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  constexpr int kStartCoins = 1'000'000;
  SqliteStore(folder.path()).SetInts({{"coins", kStartCoins}, {"items", 0}});

  for (int round = 0; round < 20; ++round) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) BuyUntilKilled(folder.path());
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution(2000, 20000)(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;

    SqliteStore store(folder.path());
    const int items = store.GetInt("items");
    int owned = 0;
    for (const auto& [key, value] : store.entries()) owned += key.starts_with("item_") ? value : 0;
    ASSERT_EQ(owned, items) << "round " << round;
    ASSERT_EQ(store.GetInt("coins"), kStartCoins - 200 * items) << "round " << round;
  }
}

}  // namespace
}  // namespace engine
