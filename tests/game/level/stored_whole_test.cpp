// A win and a skip killed at each step of their write to the store's file, in turn: each kill
// leaves all of the change (coins, stars, unlock, frontier) or none of it, never a part, so
// that Play never starts a won level again.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/store/prefs.h"
#include "engine/store/sqlite_store.h"
#include "game/core/progress.h"
#include "tests/game/level/level_fixture.h"
#include "tests/support/kill_at_disk_write.h"
#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

using Values = std::map<std::string, int>;

// The keys a win or a skip of level index 1 may change; -1 is absent.
Values StoredProgress(const std::filesystem::path& folder) {
  engine::SqliteStore store(folder);
  Values values;
  for (const char* key : {"game_coin", "level_1", "level_2", "pass_level"})
    values[key] = store.GetInt(key, -1);
  return values;
}

struct StoredChange {
  const char* name;
  std::function<void(LevelFixture&)> change;
  Values all;  // once it is stored
  friend void PrintTo(const StoredChange& c, std::ostream* out) { *out << c.name; }
};

class StoredWhole : public ::testing::TestWithParam<StoredChange> {};

TEST_P(StoredWhole, AKillAtEachStepOnTheDiskLeavesAllOfItOrNone) {
  const Values none = {{"game_coin", 10}, {"level_1", 0}, {"level_2", -1}, {"pass_level", 1}};
  int kills = 0;
  std::optional<int> steps;
  for (int kill = 1; !steps && kill < 100; ++kill) {
    test_support::TempFolder folder;
    engine::SqliteStore(folder.path()).SetInts({{"game_coin", 10}, {"level_1", 0}, {"pass_level", 1}});
    const pid_t child = ::fork();
    if (child == 0) {
      // Level index 1 played to the moment of the change, on the store's file.
      LevelFixture f;
      test_support::KillAtDiskWrite::Install();
      engine::SqliteStore store(folder.path());
      engine::Prefs::Use(&store);
      f.game->Play(1);
      f.CompleteStroke();
      test_support::KillAtDiskWrite::KillAt(kill);
      GetParam().change(f);
      ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const Values stored = StoredProgress(folder.path());
    if (WIFEXITED(status)) {
      ASSERT_EQ(WEXITSTATUS(status), 0);
      steps = kill - 1;
      EXPECT_EQ(stored, GetParam().all) << "the change ran to its end";
      continue;
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    ++kills;
    EXPECT_TRUE(stored == none || stored == GetParam().all) << "part of it after a kill at step " << kill;
  }
  ASSERT_TRUE(steps) << "never ran to its end";
  EXPECT_GT(kills, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, StoredWhole,
    ::testing::Values(StoredChange{"Win",
                                   [](LevelFixture& f) { f.game->Win(); },
                                   {{"game_coin", 15}, {"level_1", 3}, {"level_2", 0}, {"pass_level", 2}}},
                      StoredChange{"Skip",
                                   [](LevelFixture&) { Progress::ApplySkip(1); },
                                   {{"game_coin", 10}, {"level_1", 1}, {"level_2", 0}, {"pass_level", 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace inkwall
