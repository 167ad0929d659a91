// Moving between the screens of the shipped game: the start-up screen, the fades and their
// guard, the level actions and the result hand-over, read from the screens shown, the
// trace and the store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/ui/image.h"
#include "game/core/data.h"
#include "game/services/firebase_manager.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

using engine::Prefs;

// A fade covers the screen after ten frames and is gone after twenty.
constexpr int kFadeCover = 10, kFade = 20;

class NavigationFlow : public ScreensFixture {
 protected:
  int Clicks() const { return Count("sound", "name", "click"); }
  int Started(const char* level) const {
    return Count("analytics", "event", std::string("start_level_") + level);
  }
  // Plays level `index` from its start until it is won, and stops there: the second before
  // the result shows.
  void PlayUntilWon(int index) {
    session->PlayLevel(index);
    Frames(2);
    session->DrawStroke(session->HintPoints());
    for (int i = 0; i < 60 * 30 && game().gameStage != GameStage::win; ++i) Frames(1);
    ASSERT_EQ(game().gameStage, GameStage::win);
  }
  // So many levels that the last of them is the game's last index.
  void ShipEveryLevel() {
    auto& levels = game().levels;
    for (size_t i = levels.size(); i < Data::TOTAL_LEVEL; ++i) levels.push_back(levels[i % 12]);
  }
};

TEST_F(NavigationFlow, StartsAtHomeWithItsMusicAndDog) {
  EXPECT_TRUE(Shown("Home"));
  EXPECT_TRUE(Shown("HomeDog"));
  for (const char* hidden : {"LevelSelect", "Canvas", "Setting", "Canvas/Result", "Shop", "Fade"})
    EXPECT_FALSE(Shown(hidden)) << hidden;
  EXPECT_EQ(Count("sound", "name", "home_music"), 1);
  EXPECT_EQ(Find("Home/TopBar/HomeCoins/HomeCoinLabel").GetComponent<engine::Text>()->text, "0");
  EXPECT_EQ(ScreenChanges(), (std::vector<std::string>{"Home+"}));
  EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN, -1), 0) << "the wallet's first-start balance";
}

// Play starts the stored frontier behind the fade; a second tap during the fade is traced
// but does nothing, not even the click.
TEST_F(NavigationFlow, PlayStartsTheFrontierOnceBehindTheFade) {
  ClearRecords();
  EXPECT_TRUE(Tap("PlayButton"));
  Frames(2);
  EXPECT_TRUE(Tap("PlayButton"));
  EXPECT_EQ(Count("tap", "name", "PlayButton"), 2);
  EXPECT_EQ(Clicks(), 1);
  EXPECT_EQ(Prefs::GetInt(Data::CURRENT_LEVEL, -1), 0);
  EXPECT_EQ(Prefs::GetInt(Data::PASS_LEVEL, -1), 0);

  Frames(kFadeCover - 3);
  EXPECT_TRUE(Shown("Home"));
  EXPECT_GT(Find("Fade").GetComponent<engine::Image>()->color.a, 0.8f);
  Frames(1);
  EXPECT_FALSE(Shown("Home"));
  EXPECT_FALSE(Shown("HomeDog"));
  EXPECT_TRUE(Shown("Canvas"));
  EXPECT_EQ(Started("000"), 1);
  Frames(kFade - kFadeCover);
  EXPECT_FALSE(Shown("Fade"));
  EXPECT_EQ(Started("000"), 1);
  EXPECT_EQ(ScreenChanges(), (std::vector<std::string>{"Fade+", "Home-", "Canvas+", "Fade-"}));
}

// Who the guard refuses while a fade runs: a refused handler does nothing at all.
TEST_F(NavigationFlow, TheGuardRefusesAllButReplayOnResultAndSkip) {
  struct Case {
    const char* what;
    std::function<void(UINavigation&)> call;
    bool refused;
  };
  const std::vector<Case> cases = {
      {"PlayClick", [](UINavigation& n) { n.PlayClick(); }, true},
      {"SelectLevelClick", [](UINavigation& n) { n.SelectLevelClick(); }, true},
      {"LevelSelected", [](UINavigation& n) { n.LevelSelected(1); }, true},
      {"BackSselectLevelClick", [](UINavigation& n) { n.BackSselectLevelClick(); }, true},
      {"BackGamePlayClick", [](UINavigation& n) { n.BackGamePlayClick(); }, true},
      {"HomeClick", [](UINavigation& n) { n.HomeClick(); }, true},
      {"ShowShopClick", [](UINavigation& n) { n.ShowShopClick(); }, true},
      {"SettingClick", [](UINavigation& n) { n.SettingClick({}); }, true},
      {"AddCoinClick", [](UINavigation& n) { n.AddCoinClick(); }, true},
      {"ReplayInGameClick", [](UINavigation& n) { n.ReplayInGameClick(); }, true},
      {"NextLevelClick", [](UINavigation& n) { n.NextLevelClick(); }, true},
      {"NextLevel", [](UINavigation& n) { n.NextLevel(true); }, true},
      {"ReplayOnResultClick", [](UINavigation& n) { n.ReplayOnResultClick(); }, false},
      {"SkipLevelClick", [](UINavigation& n) { n.SkipLevelClick(false); }, false},
  };
  for (const Case& c : cases) {
    navigation().StartCoroutine(navigation().FadeScreen(nullptr));
    Frames(1);
    const int before = Clicks();
    c.call(navigation());
    EXPECT_EQ(Clicks() - before, c.refused ? 0 : 1) << c.what;
    Frames(60);
    navigation().StopAllCoroutines();
  }
}

// Between a win and its result, Back clicks and does nothing, Home does nothing at all;
// the result then comes, and its buttons work.
TEST_F(NavigationFlow, TheSecondBeforeTheResultHoldsBackAndHome) {
  PlayUntilWon(0);
  const int before = Clicks();
  EXPECT_TRUE(Tap("BackButton"));
  EXPECT_EQ(Clicks(), before + 1);
  EXPECT_TRUE(Tap("HomeButton"));
  EXPECT_EQ(Clicks(), before + 1);
  Frames(kFade);
  EXPECT_FALSE(Shown("LevelSelect"));
  EXPECT_FALSE(Shown("Home"));
  Seconds(1);
  ASSERT_TRUE(Shown("Canvas/Result"));
  Seconds(1.5);
  EXPECT_TRUE(Tap("ResultHomeButton"));
  Frames(kFade);
  EXPECT_TRUE(Shown("Home"));
  EXPECT_FALSE(Shown("Canvas"));
  EXPECT_FALSE(navigation().IsInHome);
}

// Restarting in the level during the result's second abandons the result.
TEST_F(NavigationFlow, ReplayInTheLevelCancelsAPendingResult) {
  PlayUntilWon(0);
  EXPECT_TRUE(Tap("ReplayButton"));
  EXPECT_TRUE(navigation().ReplayClick);
  Seconds(3);
  EXPECT_FALSE(Shown("Canvas/Result"));
  EXPECT_EQ(game().gameStage, GameStage::playing);
  EXPECT_EQ(Count("analytics", "event", "start_level_000"), 2);
}

TEST_F(NavigationFlow, NextGoesOnAndAfterTheLastLevelToTheTenth) {
  ShipEveryLevel();
  for (const auto& [current, next] : {std::pair{3, 4}, std::pair{298, 299}, std::pair{299, 9}}) {
    Prefs::SetInt(Data::CURRENT_LEVEL, current);
    navigation().NextLevelClick();
    Frames(kFade);
    EXPECT_EQ(game()._currentLevelIndex, next) << current;
  }
  // The game ships fewer levels than it could have: after its last one, the tenth again.
  game().levels.resize(12);
  Prefs::SetInt(Data::CURRENT_LEVEL, 11);
  navigation().NextLevelClick();
  Frames(kFade);
  EXPECT_EQ(game()._currentLevelIndex, 9);
}

// A skip after a completed video counts the level as won with one star; a video closed
// early, or none to show, changes nothing.
TEST_F(NavigationFlow, SkipAppliesTheProgressRulesOnlyAfterAWatchedVideo) {
  struct Case {
    const char* what;
    int level;
    int starsBefore;  // -1: not stored
    int frontier;
    bool watched;
    int starsAfter, frontierAfter, next;
  };
  const std::vector<Case> cases = {
      {"a level without stars", 4, 0, 4, true, 1, 5, 5}, {"two stars stay two", 5, 2, 6, true, 2, 6, 6},
      {"behind the frontier", 2, 0, 8, true, 1, 8, 3},   {"the last level", 299, 0, 299, true, 1, 299, 9},
      {"closed early", 6, 0, 6, false, 0, 6, 6},
  };
  ShipEveryLevel();
  for (const Case& c : cases) {
    Prefs::SetInt(Data::LevelKey(c.level), c.starsBefore);
    Prefs::SetInt(Data::PASS_LEVEL, c.frontier);
    session->PlayLevel(c.level);
    Frames(2);
    game().Lose();
    ClearRecords();
    LoadRewardedVideo();
    navigation().SkipLevelClick(false);
    if (c.watched)
      WatchVideo();
    else
      CloseVideoEarly();
    Frames(40);
    EXPECT_EQ(Prefs::GetInt(Data::LevelKey(c.level)), c.starsAfter) << c.what;
    EXPECT_EQ(Prefs::GetInt(Data::PASS_LEVEL), c.frontierAfter) << c.what;
    EXPECT_EQ(game()._currentLevelIndex, c.next) << c.what;
    EXPECT_EQ(Count("analytics", "event", "win_level_" + FirebaseManager::EventLevel(c.level)),
              c.watched ? 1 : 0)
        << c.what;
    if (c.watched) {
      EXPECT_TRUE(Prefs::HasKey(Data::LevelKey(c.level + 1))) << c.what;
    }
  }

  // Without a video to show, the answer is false at once and nothing moves.
  session->PlayLevel(7);
  Frames(2);
  game().Lose();
  navigation().SkipLevelClick(false);
  Frames(40);
  EXPECT_EQ(game()._currentLevelIndex, 7);
  EXPECT_FALSE(Prefs::HasKey(Data::LevelKey(8)));
}

// The settings button turns once while the dialog pops in; a second tap before the pop-in
// ends does nothing.
TEST_F(NavigationFlow, SettingsPopInOverTheScreenWithTheButtonTurning) {
  engine::Object& button = Find("Home/TopBar/HomeSettingButton");
  engine::Transform& dialog = Find("Setting/Dialog").transform();
  ClearRecords();
  EXPECT_TRUE(Tap("HomeSettingButton"));
  EXPECT_TRUE(Shown("Setting"));
  EXPECT_TRUE(Shown("Home")) << "over the screen it was opened on";
  EXPECT_EQ(dialog.localScale().x, 0);
  Frames(6);
  EXPECT_TRUE(Tap("HomeSettingButton"));
  EXPECT_EQ(Clicks(), 1);
  Frames(6);
  EXPECT_NEAR(dialog.localScale().x, 1.1f, 0.02f);
  EXPECT_NEAR(button.transform().localRotation(), 360, 0.01f);
  Frames(3);
  EXPECT_FLOAT_EQ(dialog.localScale().x, 1.0f);
  EXPECT_TRUE(Tap("HomeSettingButton"));
  EXPECT_EQ(Clicks(), 2) << "the guard is clear once the dialog is in";
}

}  // namespace
}  // namespace inkwall
