// The skin shop of the shipped game: owned and locked skins with the chosen one framed, the
// random unlock with its highlight over the locked skins, the coins a video pays, and the
// chosen skin on the next dogs, read from the shop's images, the store and the trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/progress/shop_manager.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

using engine::Prefs;

constexpr int kSkins = 5;

class ShopScreen : public ScreensFixture {
 protected:
  // The shop opened over home with these skins owned (skin 0 is owned by the first opening).
  void Open(const std::set<int>& owned = {}) {
    for (int skin : owned) Prefs::SetInt(ShopManager::mKey + std::to_string(skin), 1);
    ASSERT_TRUE(Tap("ShopButton"));
    Frames(1);
  }
  std::string Frame(int skin) const { return Item(skin).GetComponent<engine::Image>()->sprite; }
  std::string Icon(int skin) const {
    return Item(skin).transform().GetChild(0).object().GetComponent<engine::Image>()->sprite;
  }
  engine::Object& Item(int skin) const { return Find("Shop/ShopContent/Items/Item" + std::to_string(skin)); }
  bool CanUnlock() const {
    return Find("Shop/ShopContent/UnlockButton").GetComponent<engine::Button>()->interactable;
  }
  std::string Label(const char* path) const { return Find(path).GetComponent<engine::Text>()->text; }
  bool Owned(int skin) const { return Prefs::HasKey(ShopManager::mKey + std::to_string(skin)); }
  // The skins framed as the highlight's, in order of the frames they were framed in.
  std::vector<int> Highlighted() const {
    std::vector<int> skins;
    for (int skin = 0; skin < kSkins; ++skin)
      if (Frame(skin) == "shop_frame_random") skins.push_back(skin);
    return skins;
  }
};

TEST_F(ShopScreen, AFreshShopOwnsAndFramesSkinZeroAndShowsTheOthersLocked) {
  Open();
  EXPECT_TRUE(Owned(0));
  EXPECT_EQ(Frame(0), "shop_frame_selected");
  EXPECT_EQ(Icon(0), "dog_0");
  for (int skin = 1; skin < kSkins; ++skin) {
    EXPECT_EQ(Frame(skin), "shop_frame") << skin;
    EXPECT_EQ(Icon(skin), "dog_" + std::to_string(skin) + "_locked") << skin;
  }
  EXPECT_FALSE(CanUnlock());
  EXPECT_EQ(Label("Shop/ShopContent/ShopCoins/ShopCoinLabel"), "0");
}

// The highlight flashes each locked skin in turn for 0.1 s, five passes over them, with a
// sound each; only then is one of them charged, unlocked, chosen and shown in the popup. A
// second press meanwhile is ignored.
TEST_F(ShopScreen, TheHighlightRunsFivePassesOverTheLockedSkinsBeforeOneUnlock) {
  Prefs::SetInt(Data::GAME_COIN, 450);
  Open({1, 3});
  ASSERT_TRUE(CanUnlock());
  ClearRecords();
  ASSERT_TRUE(Tap("UnlockButton"));
  EXPECT_FALSE(CanUnlock()) << "while the highlight runs";
  std::vector<std::pair<int, int>> flashes;  // skin, frames it stayed highlighted
  for (int frame = 0; frame < 70 && !Owned(2) && !Owned(4); ++frame) {
    const std::vector<int> lit = Highlighted();
    ASSERT_LE(lit.size(), 1u) << "frame " << frame;
    if (!lit.empty()) {
      if (flashes.empty() || flashes.back().first != lit[0] || flashes.back().second >= 6)
        flashes.emplace_back(lit[0], 0);
      ++flashes.back().second;
    }
    EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 450) << "charged only at the end, frame " << frame;
    if (frame == 20) Find("Shop").GetComponent<ShopManager>()->UnlockRandom();
    Frames(1);
  }
  ASSERT_EQ(flashes.size(), 10u);
  for (size_t i = 0; i < flashes.size(); ++i) {
    EXPECT_EQ(flashes[i].first, i % 2 == 0 ? 2 : 4) << i;
    EXPECT_EQ(flashes[i].second, 6) << i;
  }
  EXPECT_EQ(Count("sound", "name", "random_skin"), 10);
  EXPECT_EQ(Count("shop", "action", "unlock_start"), 1);

  const int won = Owned(2) ? 2 : 4;
  EXPECT_NE(Owned(2), Owned(4)) << "exactly one unlocked";
  EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 250);
  EXPECT_EQ(Prefs::GetInt(Data::GAME_SKIN), won);
  EXPECT_EQ(Frame(won), "shop_frame_selected");
  EXPECT_EQ(Icon(won), "dog_" + std::to_string(won));
  EXPECT_EQ(Count("sound", "name", "get_items"), 1);
  EXPECT_TRUE(Shown("Popup/NewSkinView"));
  auto* picture =
      Find("Popup/NewSkinView/NewSkinCard/NewSkinHolder/NewSkinImage").GetComponent<engine::Image>();
  EXPECT_EQ(picture->sprite, "dog_" + std::to_string(won));
  EXPECT_EQ(picture->GetComponent<engine::RectTransform>()->sizeDelta, engine::Vec2(120, 120))
      << "its own size";
  EXPECT_TRUE(CanUnlock()) << "250 coins and a skin still locked";
  EXPECT_TRUE(Tap("NewSkinOk"));
  EXPECT_FALSE(Shown("Popup/NewSkinView"));
}

// The shop closed during the highlight charges and unlocks nothing, and opens again ready
// for another try.
TEST_F(ShopScreen, ClosingTheShopDuringTheHighlightBuysNothing) {
  Prefs::SetInt(Data::GAME_COIN, 200);
  Open();
  ASSERT_TRUE(Tap("UnlockButton"));
  Seconds(0.5);
  ASSERT_TRUE(Tap("ShopClose"));
  Seconds(3);
  EXPECT_FALSE(Shown("Shop"));
  EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 200);
  for (int skin = 1; skin < kSkins; ++skin) EXPECT_FALSE(Owned(skin)) << skin;
  Open();
  EXPECT_TRUE(CanUnlock());
  EXPECT_TRUE(Highlighted().empty());
}

// An owned skin pressed is stored and framed, and the home dog and the next level's dog wear
// it; a locked one changes nothing. A stored skin the shop has not frames skin 0.
TEST_F(ShopScreen, AChosenSkinIsFramedAndWornByTheNextDogs) {
  Prefs::SetInt(Data::GAME_SKIN, 7);
  Open({3});
  EXPECT_EQ(Frame(0), "shop_frame_selected");
  EXPECT_TRUE(Tap("Item3"));
  EXPECT_EQ(Prefs::GetInt(Data::GAME_SKIN), 3);
  EXPECT_EQ(Frame(3), "shop_frame_selected");
  EXPECT_EQ(Frame(0), "shop_frame");
  ClearRecords();
  EXPECT_TRUE(Tap("Item2"));
  EXPECT_EQ(Prefs::GetInt(Data::GAME_SKIN), 3);
  EXPECT_EQ(Count("store", "key", Data::GAME_SKIN), 0);
  EXPECT_EQ(Frame(3), "shop_frame_selected");
  EXPECT_EQ(Count("sound", "name", "click"), 1) << "the press still clicks";

  ASSERT_TRUE(Tap("ShopClose"));
  Seconds(0.5);
  ASSERT_TRUE(Shown("HomeDog"));
  EXPECT_EQ(Find("HomeDog").GetComponent<engine::SpriteRenderer>()->sprite, "dog_3");
  session->PlayLevel(0);
  Frames(2);
  std::vector<std::string> worn;
  for (auto* renderer : scene().FindObjectsOfType<engine::SpriteRenderer>())
    if (renderer->sprite.starts_with("dog_") && renderer->object().activeInHierarchy() &&
        renderer->object().name != "HomeDog")
      worn.push_back(renderer->sprite);
  EXPECT_EQ(worn, std::vector<std::string>{"dog_3"});
}

// The video pays when its claim is pressed: the store at once, the labels once the ten coins
// have flown, about a second later.
TEST_F(ShopScreen, TheVideoPaysAtTheClaimAndTheLabelsFollowTheCoins) {
  Prefs::SetInt(Data::GAME_COIN, 120);
  Open();
  LoadRewardedVideo();
  ASSERT_TRUE(Tap("ShopVideoButton"));
  WatchVideo();
  ASSERT_TRUE(Shown("Popup/ClaimView"));
  EXPECT_EQ(Label("Popup/ClaimView/ClaimViewCard/BonusAmount"), "+50");
  EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 120) << "not before the claim";
  ClearRecords();
  ASSERT_TRUE(Tap("ClaimButton"));
  Seconds(0.35);
  EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 170);
  EXPECT_EQ(Label("Shop/ShopContent/ShopCoins/ShopCoinLabel"), "120");
  int coins = 0;
  for (int i = 0; i < Find("Shop").transform().childCount(); ++i)
    coins += Find("Shop").transform().GetChild(i).object().name == "Coin";
  EXPECT_GE(coins, 1) << "coins in flight";
  Seconds(1);
  EXPECT_EQ(Label("Shop/ShopContent/ShopCoins/ShopCoinLabel"), "170");
  EXPECT_EQ(Label("Home/TopBar/HomeCoins/HomeCoinLabel"), "170");
  EXPECT_EQ(Count("sound", "name", "coin"), 5);
  EXPECT_EQ(Count("store", "key", Data::GAME_COIN), 1);
}

}  // namespace
}  // namespace inkwall
