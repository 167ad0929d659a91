// The result screen of the shipped game: the win card with its stars one by one, the lose
// card, the bonus coins a rewarded video pays and their flight, and the entrances of the
// card's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/screens/result_ui_mananger.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

using engine::Prefs;

class ResultScreen : public ScreensFixture {
 protected:
  // A level ended in `stage` with `star`; the result shows a second later.
  void EndLevel(GameStage stage, int star) {
    Find("Canvas/Result").SetActive(false);
    session->PlayLevel(0);
    Frames(2);
    game().SetStage(stage);
    // As a win or a loss leaves the card's buttons.
    game().nextButton->SetActive(stage == GameStage::win);
    game().skipLevelButton->SetActive(stage == GameStage::lose);
    ClearRecords();
    navigation().ShowResultPanel(star);
    Seconds(1);
    Frames(1);
    ASSERT_TRUE(Shown("Canvas/Result"));
  }
  ResultUIMananger& result() const { return *Find("Canvas/Result").GetComponent<ResultUIMananger>(); }
  float Scale(const char* path) const { return Find(path).transform().localScale().x; }
  bool Filled(int star) const {
    return Find("Canvas/Result/WinCard/Star" + std::to_string(star) + "/Fill").activeSelf();
  }
  std::string CoinLabel() const {
    return Find("Canvas/Result/ResultCoins/ResultCoinLabel").GetComponent<engine::Text>()->text;
  }
};

TEST_F(ResultScreen, AWinPopsTheCardInThenRevealsEachStarWithItsSound) {
  EndLevel(GameStage::win, 3);
  EXPECT_TRUE(Shown("Canvas/Result/WinCard"));
  EXPECT_FALSE(Shown("Canvas/Result/LoseCard"));
  // From 0.5 up to 1.1 in 0.25 s, then down to 1 in 0.1 s.
  float largest = 0;
  for (int frame = 0; frame < 20; ++frame) {
    largest = std::max(largest, Scale("Canvas/Result/WinCard"));
    Frames(1);
  }
  EXPECT_NEAR(largest, 1.1f, 0.01f);
  EXPECT_FLOAT_EQ(Scale("Canvas/Result/WinCard"), 1);
  // The stars then come 0.7 s apart.
  std::vector<int> filledAt;
  for (int frame = 0; frame < 150; ++frame) {
    for (int star = static_cast<int>(filledAt.size()); star < 3 && Filled(star); ++star)
      filledAt.push_back(frame);
    Frames(1);
  }
  ASSERT_EQ(filledAt.size(), 3u);
  EXPECT_NEAR(filledAt[1] - filledAt[0], 42, 1);
  EXPECT_NEAR(filledAt[2] - filledAt[1], 42, 1);
  EXPECT_EQ(Count("sound", "name", "star"), 3);
}

TEST_F(ResultScreen, StarsShownAreTheStarsEarned) {
  for (int stars : {1, 2}) {
    EndLevel(GameStage::win, stars);
    Seconds(3);
    for (int star = 0; star < 3; ++star)
      EXPECT_EQ(Filled(star), star < stars) << stars << " stars, slot " << star;
    EXPECT_EQ(Count("sound", "name", "star"), stars);
  }
}

TEST_F(ResultScreen, ALossShowsTheLoseCardAndTouchesNoStar) {
  for (int star = 0; star < 3; ++star)
    Find("Canvas/Result/WinCard/Star" + std::to_string(star) + "/Fill").SetActive(true);
  EndLevel(GameStage::lose, 0);
  EXPECT_FALSE(Shown("Canvas/Result/WinCard"));
  EXPECT_TRUE(Shown("Canvas/Result/LoseCard"));
  EXPECT_EQ(Count("sound", "name", "lose"), 1);
  Frames(20);
  EXPECT_FLOAT_EQ(Scale("Canvas/Result/LoseCard"), 1);
  for (int star = 0; star < 3; ++star) EXPECT_TRUE(Filled(star)) << "left as it was";
}

// A bonus of 27 coins is paid at the claim; the label counts up in ten steps of 2 while ten
// coins fly, then shows the stored total; the coin sound plays six times.
TEST_F(ResultScreen, AWatchedVideoPaysTheBonusWithTheCoinsFlying) {
  Prefs::SetInt(Data::GAME_COIN, 40);
  EndLevel(GameStage::win, 1);
  LoadRewardedVideo();
  result().mRandomCoin = 27;
  EXPECT_TRUE(Tap("BonusButton"));
  WatchVideo();
  EXPECT_TRUE(Shown("Popup/ClaimView"));
  EXPECT_EQ(Find("Popup/ClaimView/ClaimViewCard/BonusAmount").GetComponent<engine::Text>()->text, "+27");
  ClearRecords();
  EXPECT_TRUE(Tap("ClaimButton"));
  std::vector<std::string> labels;
  int mostCoins = 0;
  for (int frame = 0; frame < 100; ++frame) {
    if (frame == 20) {
      EXPECT_FALSE(Shown("Popup/ClaimView"));
      EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 67) << "paid at once";
    }
    if (labels.empty() || labels.back() != CoinLabel()) labels.push_back(CoinLabel());
    int coins = 0;
    for (int i = 0; i < Find("Canvas/Result").transform().childCount(); ++i)
      coins += Find("Canvas/Result").transform().GetChild(i).object().name == "Coin";
    mostCoins = std::max(mostCoins, coins);
    Frames(1);
  }
  EXPECT_EQ(labels, (std::vector<std::string>{"40", "42", "44", "46", "48", "50", "52", "54", "56", "58",
                                              "60", "67"}));
  EXPECT_EQ(Count("sound", "name", "coin"), 6);
  EXPECT_GE(mostCoins, 2) << "coins in flight";
  EXPECT_NE(result().mRandomCoin, 27) << "the next video offers a new bonus";
}

TEST_F(ResultScreen, AVideoClosedEarlyPaysNothingAndEveryShowingDrawsANewBonus) {
  EndLevel(GameStage::win, 1);
  LoadRewardedVideo();
  EXPECT_TRUE(Tap("BonusButton"));
  CloseVideoEarly();
  Frames(30);
  EXPECT_FALSE(Shown("Popup/ClaimView"));
  EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 0);

  std::vector<int> bonuses;
  for (int i = 0; i < 6; ++i) {
    Find("Canvas/Result").SetActive(false);
    Find("Canvas/Result").SetActive(true);
    bonuses.push_back(result().mRandomCoin);
    EXPECT_GE(bonuses.back(), 20);
    EXPECT_LE(bonuses.back(), 99);
  }
  EXPECT_GT(std::set<int>(bonuses.begin(), bonuses.end()).size(), 1u);
}

// Replay is whole at 0.2 s, select-level at 0.7 s, next and skip at 1.3 s, each with its
// own sound; a screen hidden during the wait shows the entrance anew.
TEST_F(ResultScreen, ButtonsComeInOneAfterAnother) {
  const auto whole = [&](const char* button) { return Scale(button) == 1; };
  for (GameStage stage : {GameStage::win, GameStage::lose}) {
    const char* onwards = stage == GameStage::win ? "Canvas/Result/NextButton" : "Canvas/Result/SkipButton";
    EndLevel(stage, 1);
    // The second of the hand-over's last frame has passed since the screen showed.
    Frames(11);
    EXPECT_TRUE(whole("Canvas/Result/RetryButton"));
    EXPECT_FALSE(whole("Canvas/Result/ResultLevelsButton"));
    Frames(30);
    EXPECT_TRUE(whole("Canvas/Result/ResultLevelsButton"));
    EXPECT_EQ(Scale(onwards), 0);
    Frames(36);
    EXPECT_NEAR(Scale(onwards), 1, 0.04f);
    EXPECT_EQ(Count("sound", "name", "show_button"), 3);
  }
  Find("Canvas/Result").SetActive(false);
  Find("Canvas/Result").SetActive(true);
  Frames(60);
  EXPECT_EQ(Scale("Canvas/Result/SkipButton"), 0) << "waiting its turn again";
}

// The ouch label drops in, bounces and blinks, and rests visible at (-100, 250).
TEST_F(ResultScreen, TheOuchLabelRestsVisibleAfterItsDrop) {
  EndLevel(GameStage::lose, 0);
  engine::Object& ouch = Find("Canvas/Result/LoseCard/OuchAnchor/Ouch");
  EXPECT_FALSE(ouch.GetComponent<engine::Image>()->enabled());
  Seconds(2.6);
  EXPECT_TRUE(ouch.GetComponent<engine::Image>()->enabled());
  EXPECT_EQ(ouch.GetComponent<engine::RectTransform>()->anchoredPosition, (engine::Vec2{-100, 250}));
}

}  // namespace
}  // namespace inkwall
