// The stored progress rules of a won and a skipped level, checked by what they change in
// the store.
#include "game/core/progress.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"

namespace inkwall {
namespace {

using Values = std::map<std::string, int>;

// Each case fills an in-memory store, applies one win or one skip through Progress and compares
// the keys that changed with those it lists. The store is plugged into engine::Prefs for the
// length of a test, and an observer collects the writes made after the starting values are in. In
// these cases the coins are checked only for being written by a win and not by a skip. A separate
// test covers the sums of the balance and its limits.
enum class Outcome { Win, Skip };

struct ProgressCase {
  const char* name;
  // A key left out is not the same as one stored as 0: a first win on an empty store is expected
  // to write level_1 as 0, and that counts as a change.
  Values before;
  Outcome outcome;
  int level;
  int stars;  // of a win
  // Every key but the balance whose value is new or different afterwards.
  Values changed;
  // GoogleTest finds this by argument-dependent lookup and prints the case's name where it would
  // otherwise dump the bytes of the struct.
  friend void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }
};

// Prefs is given a pointer to a member of the fixture. TearDown runs before the fixture's members
// are destroyed, so Prefs has let go of the store by the time it dies.
class ProgressRules : public ::testing::TestWithParam<ProgressCase> {
 protected:
  void SetUp() override { engine::Prefs::Use(&store_); }
  void TearDown() override { engine::Prefs::Use(nullptr); }

  engine::MemoryStore store_;
};

TEST_P(ProgressRules, ChangeOnlyWhatTheRulesAllow) {
  const ProgressCase& c = GetParam();
  for (const auto& [key, value] : c.before) store_.SetInt(key, value);
  Values written;
  // Set only after the starting values are stored, so those do not count as writes. The map keeps
  // the last value written to each key.
  store_.SetObserver({.onSet = [&](const std::string& key, int value) { written[key] = value; }});

  if (c.outcome == Outcome::Win)
    Progress::ApplyWin(c.level, c.stars, 5);
  else
    Progress::ApplySkip(c.level);

  // The balance moves by the win's coins (ProgressCoins).
  EXPECT_EQ(written.count("game_coin"), c.outcome == Outcome::Win ? 1u : 0u);
  // No case stores a balance beforehand, so a win's coins would otherwise show up as a change in
  // every win.
  written.erase("game_coin");
  Values changed;
  // Writing a value that was already there is not a change: a win may store 3 over 3 and still
  // match an empty `changed`.
  for (const auto& [key, value] : written) {
    auto old = c.before.find(key);
    if (old == c.before.end() || old->second != value) changed[key] = value;
  }
  EXPECT_EQ(changed, c.changed);
}

// The expected values fit three rules. Stars only go up, and a skip counts as one star. The next
// level is written as 0 only when it has no value yet. pass_level becomes the larger of its old
// value, or 0, and the level plus one, but at most 299: skipping level 4 at 5 leaves 5, winning
// level 5 at 5 gives 6, and skipping level 299 at 100 gives 299. level_300 is still written as 0
// in the last two cases, although the frontier stops before it.
INSTANTIATE_TEST_SUITE_P(
    Progress, ProgressRules,
    ::testing::Values(
        ProgressCase{
            "FreshInstallWin", {}, Outcome::Win, 0, 3, {{"level_0", 3}, {"level_1", 0}, {"pass_level", 1}}},
        ProgressCase{
            "FreshInstallSkip", {}, Outcome::Skip, 0, 0, {{"level_0", 1}, {"level_1", 0}, {"pass_level", 1}}},
        ProgressCase{"WinAgainWithFewerStarsKeepsTheBest",
                     {{"level_0", 3}, {"level_1", 0}, {"pass_level", 1}},
                     Outcome::Win,
                     0,
                     1,
                     {}},
        ProgressCase{"WinWithMoreStarsRaisesThem",
                     {{"level_0", 1}, {"level_1", 0}, {"pass_level", 1}},
                     Outcome::Win,
                     0,
                     2,
                     {{"level_0", 2}}},
        ProgressCase{"SkipKeepsStarsAlreadyEarned",
                     {{"level_4", 3}, {"level_5", 0}, {"pass_level", 5}},
                     Outcome::Skip,
                     4,
                     0,
                     {}},
        ProgressCase{"WinNeverLowersTheNextLevel",
                     {{"level_4", 0}, {"level_5", 2}, {"pass_level", 5}},
                     Outcome::Win,
                     4,
                     1,
                     {{"level_4", 1}}},
        ProgressCase{"WinAtTheFrontierMovesIt",
                     {{"level_5", 0}, {"pass_level", 5}},
                     Outcome::Win,
                     5,
                     2,
                     {{"level_5", 2}, {"level_6", 0}, {"pass_level", 6}}},
        ProgressCase{"WinOneBehindTheFrontierLeavesIt",
                     {{"level_4", 0}, {"level_5", 0}, {"pass_level", 5}},
                     Outcome::Win,
                     4,
                     3,
                     {{"level_4", 3}}},
        ProgressCase{"WinFarBehindTheFrontierOnlyUnlocksTheNextLevel",
                     {{"level_3", 3}, {"pass_level", 10}},
                     Outcome::Win,
                     3,
                     2,
                     {{"level_4", 0}}},
        ProgressCase{"WinWithoutAStoredFrontierStartsItAtZero",
                     {{"level_3", 0}},
                     Outcome::Win,
                     3,
                     1,
                     {{"level_3", 1}, {"level_4", 0}, {"pass_level", 4}}},
        ProgressCase{"WinTheLastLevelAtTheFrontierKeepsItThere",
                     {{"level_299", 0}, {"pass_level", 299}},
                     Outcome::Win,
                     299,
                     2,
                     {{"level_299", 2}, {"level_300", 0}}},
        ProgressCase{"SkipTheLastLevelCapsTheFrontier",
                     {{"level_299", 0}, {"pass_level", 100}},
                     Outcome::Skip,
                     299,
                     0,
                     {{"level_299", 1}, {"level_300", 0}, {"pass_level", 299}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The balance moves by the amount, never past the ends of 32 bits, and never clamps at 0.
TEST(ProgressCoins, ChangesOfTheBalanceStopAtTheEndsOf32Bits) {
  constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();
  struct Case {
    int balance, amount, after;
  };
  // The third case would reach kMost + 3 and the fifth kLeast - 100, so both stop at the end they
  // pass. The last adds the two extremes, which gives exactly -1 and must not be clamped.
  for (const Case& c : {Case{10, 5, 15}, Case{10, -200, -190}, Case{kMost - 2, 5, kMost},
                        Case{kMost, 99, kMost}, Case{kLeast + 100, -200, kLeast}, Case{kMost, kLeast, -1}}) {
    SCOPED_TRACE(std::to_string(c.balance) + " + " + std::to_string(c.amount));
    engine::MemoryStore store;
    engine::Prefs::Use(&store);
    engine::Prefs::SetInt("game_coin", c.balance);
    Progress::AddCoins(c.amount);
    EXPECT_EQ(engine::Prefs::GetInt("game_coin"), c.after);
    // The store lives for one pass of the loop, so Prefs has to let go of it here. The check above
    // is an EXPECT, which does not return on failure, so this line is still reached.
    engine::Prefs::Use(nullptr);
  }
}

}  // namespace
}  // namespace inkwall
