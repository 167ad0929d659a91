// The wallet: the balance key from the very first start, and typed operations that keep no
// copy and set no bounds.
#include "game/progress/data_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "tests/support/log_capture.h"

namespace inkwall {
namespace {

// The store is declared before the scene, so it is destroyed after it.
class Wallet : public testing::Test {
 protected:
  Wallet() { engine::Prefs::Use(&store); }
  ~Wallet() override {
    // Objects go while the preferences still point at the store.
    scene.Clear();
    engine::Prefs::Use(nullptr);
  }
  DataManager& Wake() { return scene.CreateObject("DataManager").AddComponent<DataManager>(); }

  engine::MemoryStore store;
  engine::Scene scene;
};

TEST_F(Wallet, AFreshStoreGetsABalanceOfZeroAndAnOldOneKeepsItsOwn) {
  DataManager& wallet = Wake();
  // The default of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(store.GetInt(Data::GAME_COIN, -1), 0);
  EXPECT_EQ(wallet.GetSkin(), 0);
  // Reading the skin gives 0 without writing the key.
  EXPECT_FALSE(store.HasKey(Data::GAME_SKIN));

  // A second scene over the same store acts as a later start: 120 is stored before the component
  // wakes, and must survive it.
  engine::Scene other;
  store.SetInt(Data::GAME_COIN, 120);
  other.CreateObject("DataManager").AddComponent<DataManager>();
  EXPECT_EQ(store.GetInt(Data::GAME_COIN), 120);
  other.Clear();
}

TEST_F(Wallet, SpendingMoreThanTheBalanceGoesBelowZero) {
  DataManager& wallet = Wake();
  wallet.UpdateCoin(30);
  wallet.UpdateCoin(-200);
  // From 0, 30 - 200 gives -170: nothing clamps at zero.
  EXPECT_EQ(wallet.GetCoin(), -170);
  wallet.SetSkin(7);
  EXPECT_EQ(store.GetInt(Data::GAME_SKIN), 7) << "no check that the skin is owned";
}

TEST_F(Wallet, HavingAKeyIsItsPresenceAndIsLogged) {
  DataManager& wallet = Wake();
  // Captured only after waking, so the exact comparison below covers just the two lookups, the
  // absent key included.
  test_support::LogCapture log;
  EXPECT_TRUE(wallet.DidHaveKey(Data::GAME_COIN)) << "a key holding 0 is there";
  EXPECT_FALSE(wallet.DidHaveKey("shop_item_3"));
  EXPECT_EQ(log.lines, (std::vector<std::string>{"game_coin", "shop_item_3"}));
}

}  // namespace
}  // namespace inkwall
