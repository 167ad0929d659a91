// The skin shop played through the program: the random unlock's price and refusals read from
// the trace and the store the run leaves, and purchases that a SIGKILL at any instant leaves
// whole or undone.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/store/sqlite_store.h"
#include "run_program.h"
#include "trace_records.h"

namespace e2e {
namespace {

constexpr int kSkins = 5;

// The shop records of one action.
Trace Shop(const Trace& trace, const std::string& action) {
  return RecordsOf(trace, "shop", {{"action", action}});
}
constexpr int kPrice = 200;

std::string OwnedKey(int skin) { return "shop_item_" + std::to_string(skin); }

class ShopRun : public testing::Test {
 protected:
  // The store as a player left it: these coins, these skins owned besides the first.
  void Stock(int coins, const std::vector<int>& owned = {}) {
    engine::SqliteStore store(data->path());
    store.SetInt("game_coin", coins);
    store.SetInt(OwnedKey(0), 1);
    for (int skin : owned) store.SetInt(OwnedKey(skin), 1);
  }
  std::vector<std::string> Args(const std::string& script, double seconds, unsigned seed = 1) {
    return {"--headless",
            "--seconds",
            std::to_string(seconds),
            "--input",
            data->Write("script.txt", script).string(),
            "--trace",
            "-",
            "--data-dir",
            data->path().string(),
            "--seed",
            std::to_string(seed)};
  }
  Trace Play(const std::string& script, double seconds, unsigned seed = 1) {
    const ProgramRun run = RunProgram(Args(script, seconds, seed));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.Trace();
  }
  // A data folder of its own for the next run.
  void Fresh() { data = std::make_unique<TempFolder>(); }
  std::unique_ptr<TempFolder> data = std::make_unique<TempFolder>();
};

// The shop opened, the unlock pressed twice (the second while the highlight runs) and, once
// the new skin is shown, pressed again.
const std::string kUnlockTwice =
    "1.0 tap ShopButton\n1.5 tap UnlockButton\n1.7 tap UnlockButton\n5.5 tap NewSkinOk\n6.0 tap "
    "UnlockButton\n";

struct UnlockCase {
  const char* name;
  int coins;
  std::vector<int> owned;
  int unlocks;  // how many the script's presses buy
};

class ShopUnlock : public ShopRun, public testing::WithParamInterface<UnlockCase> {};

TEST_P(ShopUnlock, BuysOneLockedSkinForEachPriceItCanPay) {
  const UnlockCase& c = GetParam();
  Stock(c.coins, c.owned);
  const Trace trace = Play(kUnlockTwice, 10);
  const auto unlocked = Shop(trace, "unlocked");
  ASSERT_EQ(static_cast<int>(unlocked.size()), c.unlocks);
  EXPECT_EQ(Shop(trace, "unlock_start").size(), unlocked.size())
      << "the press during the highlight is ignored";
  const auto& store = trace.back()["store"];
  EXPECT_EQ(store["game_coin"], c.coins - kPrice * c.unlocks);
  int owned = 0;
  for (int skin = 0; skin < kSkins; ++skin) owned += store.contains(OwnedKey(skin));
  EXPECT_EQ(owned, 1 + static_cast<int>(c.owned.size()) + c.unlocks);
  for (const auto& record : unlocked) {
    const int skin = record["skin"];
    EXPECT_TRUE(std::find(c.owned.begin(), c.owned.end(), skin) == c.owned.end())
        << "skin " << skin << " was owned";
    EXPECT_NE(skin, 0);
  }
  if (!unlocked.empty())
    EXPECT_EQ(store["game_skin"], unlocked.back()["skin"]) << "the last one bought is worn";
}

INSTANTIATE_TEST_SUITE_P(Cases, ShopUnlock,
                         testing::Values(UnlockCase{"OneCoinShort", kPrice - 1, {}, 0},
                                         UnlockCase{"ExactlyThePrice", kPrice, {}, 1},
                                         UnlockCase{"TwoPrices", 2 * kPrice + 7, {2}, 2},
                                         UnlockCase{"EverySkinOwned", 5000, {1, 2, 3, 4}, 0}),
                         [](const testing::TestParamInfo<UnlockCase>& info) { return info.param.name; });

// The skin unlocked comes from the seeded random source: the same seed buys the same skin,
// and some seeds buy others.
TEST_F(ShopRun, TheSeedChoosesTheSkinThatIsUnlocked) {
  std::map<unsigned, int> bought;
  for (unsigned seed = 1; seed <= 6; ++seed) {
    for (int again = 0; again < (seed == 1 ? 2 : 1); ++again) {
      Fresh();
      Stock(kPrice);
      const auto unlocked = Shop(Play("1.0 tap ShopButton\n1.5 tap UnlockButton\n", 5, seed), "unlocked");
      ASSERT_EQ(unlocked.size(), 1u) << "seed " << seed;
      const int skin = unlocked[0]["skin"];
      if (again) EXPECT_EQ(bought[seed], skin) << "seed " << seed << " again";
      bought[seed] = skin;
    }
  }
  std::set<int> skins;
  for (const auto& [seed, skin] : bought) skins.insert(skin);
  EXPECT_GT(skins.size(), 1u);
}

// A locked skin cannot be chosen; an owned one can.
TEST_F(ShopRun, ChoosingALockedSkinChangesNothing) {
  Stock(0, {3});
  const Trace trace = Play("1.0 tap ShopButton\n1.5 tap Item2\n2.0 tap Item3\n2.5 tap Item4\n", 3);
  const auto chosen = Shop(trace, "select");
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0]["skin"], 3);
  EXPECT_EQ(trace.back()["store"]["game_skin"], 3);
}

// The program killed at random instants while it buys skin after skin: after each kill the
// store holds the coins and the skins of whole purchases only.
TEST_F(ShopRun, APurchaseKilledAtAnyInstantHappenedWholeOrNotAtAll) {
  constexpr int kStart = (kSkins - 1) * kPrice + 30;
  Stock(kStart);
  std::string script = "1.0 tap ShopButton\n";
  for (int i = 0; i < kSkins - 1; ++i)
    script += std::to_string(1.5 + 4 * i) + " tap UnlockButton\n" + std::to_string(5.0 + 4 * i) +
              " tap NewSkinOk\n";
  std::mt19937 random(20261225);
  int killed = 0;
  // Twelve runs killed between their start and about the end of their last purchase here,
  // then one that finishes whatever is left to buy.
  for (int round = 0; round <= 12; ++round) {
    StartedProgram program(Args(script, 20, round + 1));
    if (round < 12) {
      std::this_thread::sleep_for(
          std::chrono::milliseconds(std::uniform_int_distribution(300, 1500)(random)));
      program.Signal(SIGKILL);
    }
    killed += program.Wait().exitCode == 128 + SIGKILL;

    engine::SqliteStore store(data->path());
    int owned = 0;
    for (int skin = 1; skin < kSkins; ++skin) owned += store.HasKey(OwnedKey(skin));
    ASSERT_EQ(store.GetInt("game_coin", -1), kStart - kPrice * owned) << "round " << round;
    const int worn = store.GetInt("game_skin", 0);
    EXPECT_TRUE(store.HasKey(OwnedKey(worn))) << "round " << round << " wears skin " << worn;
    if (round == 12) EXPECT_EQ(owned, kSkins - 1) << "the last run buys what is left";
  }
  EXPECT_GT(killed, 0) << "no run was killed: the kills came too late";
}

}  // namespace
}  // namespace e2e
