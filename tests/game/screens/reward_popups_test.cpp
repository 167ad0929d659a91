// The coin-offer popup of the shipped game over a level: drawing is off while it is open,
// its video counts the coins up and pays once they have landed; and the videos of the shop
// and of the popup that are not watched to their end pay nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

using engine::Prefs;

class RewardPopups : public ScreensFixture {
 protected:
  // A level in play with its coin-offer popup just opened.
  void OpenOfferInLevel(int coins) {
    Prefs::SetInt(Data::GAME_COIN, coins);
    session->PlayLevel(0);
    Frames(2);
    ASSERT_TRUE(game().CanDraw);
    ASSERT_TRUE(Tap("GameAddCoinButton"));
    ASSERT_TRUE(Shown("Popup/CoinOfferView"));
  }
  std::string Label(const char* path) const { return Find(path).GetComponent<engine::Text>()->text; }
  std::string OfferLabel() const { return Label("Popup/CoinOfferView/CoinOfferViewCard/OfferBalance"); }
};

// Drawing stops as the view has opened (0.3 s); after a watched video the label counts up in
// fives while the store keeps the old balance; the coins are paid as the last one lands, and
// a tenth of a second later the labels show them, the view closes and drawing is back.
TEST_F(RewardPopups, TheCoinOfferBlocksDrawingAndItsVideoPaysAfterTheCoinsHaveLanded) {
  OpenOfferInLevel(30);
  EXPECT_EQ(OfferLabel(), "30");
  Seconds(0.4);
  EXPECT_FALSE(game().CanDraw);
  LoadRewardedVideo();
  ClearRecords();
  ASSERT_TRUE(Tap("OfferVideoButton"));
  WatchVideo();
  std::vector<std::string> labels;
  int paidAt = -1;
  for (int frame = 0; frame < 90 && Shown("Popup/CoinOfferView"); ++frame) {
    if (labels.empty() || labels.back() != OfferLabel()) labels.push_back(OfferLabel());
    if (paidAt < 0 && Prefs::GetInt(Data::GAME_COIN) == 80) paidAt = frame;
    EXPECT_FALSE(game().CanDraw) << "frame " << frame;
    Frames(1);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"35", "40", "45", "50", "55", "60", "65", "70", "75", "80"}));
  EXPECT_NEAR(paidAt, 60, 2) << "after the tenth coin's wait";
  EXPECT_FALSE(Shown("Popup/CoinOfferView"));
  EXPECT_TRUE(game().CanDraw);
  EXPECT_EQ(Label("Canvas/CoinLabel"), "80");
  EXPECT_EQ(Label("Home/TopBar/HomeCoins/HomeCoinLabel"), "80");
  EXPECT_EQ(Count("store", "key", Data::GAME_COIN), 1);
  EXPECT_EQ(Count("sound", "name", "coin"), 5);
}

// Closed at once or after it has opened, the view leaves drawing on.
TEST_F(RewardPopups, ClosingTheCoinOfferGivesDrawingBackWhenever) {
  for (const int framesOpen : {2, 40}) {
    OpenOfferInLevel(0);
    Frames(framesOpen);
    ASSERT_TRUE(Tap("CoinOfferClose"));
    Seconds(0.5);
    EXPECT_FALSE(Shown("Popup/CoinOfferView")) << framesOpen;
    EXPECT_TRUE(game().CanDraw) << "closed after " << framesOpen << " frames";
  }
}

// No video to show, or one closed before its end: no claim, no coins, and the coin offer
// stays open.
TEST_F(RewardPopups, AVideoNotWatchedToItsEndPaysNothing) {
  struct Case {
    const char* button;
    bool loaded;
  };
  for (const Case& c : {Case{"ShopVideoButton", false}, Case{"ShopVideoButton", true},
                        Case{"OfferVideoButton", false}, Case{"OfferVideoButton", true}}) {
    SCOPED_TRACE(std::string(c.button) + (c.loaded ? ", closed early" : ", none loaded"));
    Prefs::SetInt(Data::GAME_COIN, 10);
    const bool inShop = std::string(c.button) == "ShopVideoButton";
    ASSERT_TRUE(Tap(inShop ? "ShopButton" : "HomeAddCoinButton"));
    Frames(30);
    if (c.loaded) LoadRewardedVideo();
    ASSERT_TRUE(Tap(c.button));
    if (c.loaded) CloseVideoEarly();
    Seconds(2);
    EXPECT_FALSE(Shown("Popup/ClaimView"));
    EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 10);
    if (!inShop) {
      EXPECT_TRUE(Shown("Popup/CoinOfferView"));
      ASSERT_TRUE(Tap("CoinOfferClose"));
    } else {
      ASSERT_TRUE(Tap("ShopClose"));
    }
    Seconds(0.5);
  }
}

}  // namespace
}  // namespace inkwall
