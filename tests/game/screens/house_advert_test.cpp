// The house adverts advertise the game's own features: taking a card's call to action (a
// tap on the card) closes the advert and opens what it shows, from wherever the player is.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "engine/store/prefs.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

class HouseAdverts : public ScreensFixture {
 protected:
  HouseAdverts() : ScreensFixture(Opening::Game, Adverts::House) {}

  // Whether a full-screen advert of that format is up, by the ad glue's trace.
  bool OnScreen(const std::string& format) const {
    int up = 0;
    for (const auto& ad : Records("ad"))
      if (ad["format"] == format) up += ad["action"] == "displayed" ? 1 : ad["action"] == "hidden" ? -1 : 0;
    return up > 0;
  }
  std::string CallToAction() const { return Find("Card/Action").GetComponent<engine::Text>()->text; }
};

// Each card, taken as a level ends: the level and its result to come are left, and the level
// select opens as from home, the shop over home.
TEST_F(HouseAdverts, TheCallToActionOpensWhatTheCardShows) {
  const std::map<std::string, std::string> opens{
      {"PLAY", "LevelSelect"}, {"SEE LOOKS", "Shop"}, {"OPEN SHOP", "Shop"}};
  std::set<std::string> taken;
  Seconds(1);
  // Every paced request shows an advert.
  engine::Prefs::SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, 0);
  // The network takes turns with its cards over every format it loads.
  for (int round = 0; round < 6 && taken.size() < opens.size(); ++round) {
    session->PlayLevel(1);
    Frames(2);
    ClearRecords();
    session->DrawStroke(session->HintPoints());
    for (int i = 0; i < 60 * 20 && !OnScreen("interstitial"); ++i) Frames(1);
    ASSERT_TRUE(OnScreen("interstitial")) << "the level's end shows an interstitial";
    ASSERT_EQ(game().gameStage, GameStage::win);
    const std::string action = CallToAction();
    SCOPED_TRACE(action);
    ASSERT_EQ(opens.count(action), 1u);
    taken.insert(action);

    ClearRecords();
    ASSERT_TRUE(Tap("Card"));
    const auto ads = Records("ad");
    ASSERT_GE(ads.size(), 2u);
    EXPECT_EQ(ads[0]["action"], "clicked");
    EXPECT_EQ(ads[0]["format"], "interstitial");
    EXPECT_EQ(ads[1]["action"], "hidden") << "taken before its close delay, the advert closes";
    // The fade, and past the second after which the result would have shown.
    Seconds(1.5);
    EXPECT_FALSE(OnScreen("interstitial"));
    EXPECT_TRUE(Shown(opens.at(action)));
    EXPECT_FALSE(Shown("Canvas")) << "the level is left";
    EXPECT_FALSE(Shown("Canvas/Result"));
    EXPECT_FALSE(navigation().IsInHome);
    EXPECT_EQ(Shown("Home"), opens.at(action) == "Shop");
    EXPECT_FALSE(Shown("HomeDog"));
    Find("Shop").SetActive(false);
  }
  EXPECT_EQ(taken.size(), opens.size()) << "every card was seen";
}

// A rewarded advert's click is told, and the advert stays until it pays: the player asked for
// the reward, which leaving would forgo.
TEST_F(HouseAdverts, ARewardedAdvertStaysUntilItPays) {
  Seconds(1);
  session->PlayLevel(1);
  Frames(2);
  ClearRecords();
  ASSERT_TRUE(Tap("HintButton"));
  Frames(2);
  ASSERT_TRUE(OnScreen("rewarded"));
  ASSERT_TRUE(Tap("Card"));
  EXPECT_EQ(Count("ad", "action", "clicked"), 1);
  Frames(30);
  EXPECT_TRUE(OnScreen("rewarded"));
  Seconds(5);
  EXPECT_EQ(Count("ad", "action", "reward"), 1);
  EXPECT_FALSE(OnScreen("rewarded"));
  EXPECT_TRUE(Shown("Canvas"));
  EXPECT_FALSE(Shown("LevelSelect"));
}

}  // namespace
}  // namespace inkwall
