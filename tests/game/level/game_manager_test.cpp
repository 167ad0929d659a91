// The level flow: building a level, the ink gauge and its stars, the countdown, win and
// loss with their guards and stored progress, and the bee registry.
#include "game/level/game_manager.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/store/prefs.h"
#include "game/actors/bee_movement.h"
#include "game/core/data.h"
#include "level_fixture.h"

namespace inkwall {
namespace {

using engine::Prefs;

// Two levels are built in a row so that the second Play must also clear what the first left under
// the root. The checks come after a frame, once the replaced level has gone from the child list.
TEST(GameManagerPlay, BuildsTheLevelUnderTheRootAndResetsTheScreen) {
  LevelFixture f;
  Prefs::SetInt(Data::GAME_COIN, 42);
  f.game->Play(0);
  f.Frame();
  f.game->Play(1);
  f.Frame();

  engine::Transform& root = f.Screen("LevelRoot").transform();
  ASSERT_EQ(root.childCount(), 1) << "the first level is gone";
  EXPECT_EQ(&root.GetChild(0).object(), f.game->_currentLevel.get());
  EXPECT_EQ(root.GetChild(0).localScale(), engine::Vec2(0.8f, 0.8f));
  EXPECT_EQ(root.GetChild(0).position(), engine::Vec2(0, 0));
  EXPECT_EQ(f.game->mLenghLimit, 10);
  EXPECT_EQ(f.game->gameStage, GameStage::playing);
  // Index and label differ by one: the stored index and the event name count from zero, the label
  // on the screen from one. Index 1 gives "LEVEL 2" and "start_level_001", padded to three digits.
  EXPECT_EQ(f.game->_currentLevelIndex, 1);
  EXPECT_EQ(Prefs::GetInt(Data::CURRENT_LEVEL, -1), 1);
  EXPECT_EQ(f.Screen("LevelCount").GetComponent<engine::Text>()->text, "LEVEL 2");
  EXPECT_EQ(f.Screen("Coin").GetComponent<engine::Text>()->text, "42");
  EXPECT_TRUE(f.navigation->IsInHome);
  EXPECT_TRUE(f.game->CanDraw);
  EXPECT_FALSE(f.Shown("CountdownPanel"));
  EXPECT_FALSE(f.Shown("Tick"));
  EXPECT_EQ(f.Count("analytics", "event", "start_level_001"), 1);
  // The stage was already playing when the second Play ran, yet each start is recorded, so two
  // Play calls give two records.
  EXPECT_EQ(f.Count("stage", "stage", "playing"), 2);
}

// Each level counts its own attempts in the run, however it is started; the attempt and the
// run's seed give the level its random stream, and its start is traced with both.
TEST(GameManagerPlay, CountsEachLevelsAttemptsAndDrawsItsRandomStreamFromThem) {
  LevelFixture f;
  struct Start {
    int index;
    std::optional<int> setTo;
    int attempt;
  };
  const std::vector<Start> starts{{0, {}, 0}, {0, {}, 1}, {1, {}, 0}, {0, {}, 2}, {1, 5, 5}, {1, {}, 6}};
  for (const Start& s : starts) {
    SCOPED_TRACE(testing::Message() << "level " << s.index << " attempt " << s.attempt);
    if (s.setTo) f.game->SetNextAttempt(s.index, *s.setTo);
    f.scene.random.Range(0, 10);  // the stream goes on between levels, as the result's bonus moves it
    f.game->Play(s.index);
    EXPECT_EQ(f.game->currentAttempt(), s.attempt);
    engine::Random expected;
    expected.Seed({f.scene.seed(), static_cast<uint32_t>(s.index), static_cast<uint32_t>(s.attempt)});
    EXPECT_EQ(f.scene.random.Range(0, 1 << 30), expected.Range(0, 1 << 30));
    const auto playing = f.Records("stage").back();
    EXPECT_EQ(playing["stage"], "playing");
    EXPECT_EQ(playing["level"], s.index);
    EXPECT_EQ(playing["attempt"], s.attempt);
    f.Frame();
  }
}

// Asked for in the middle of a frame (a fade's full cover), a level starts once the frame is
// over: the old level is gone from the scene and its physics before the new one wakes.
TEST(GameManagerPlay, ALevelAskedForDuringAFrameStartsOnceTheFrameIsOver) {
  LevelFixture f;
  f.game->Play(0);
  f.Frame();
  engine::Handle<engine::Object> old = f.game->_currentLevel;
  f.scene.BeginFrame(1 / 60.0f);
  f.game->Play(1);
  EXPECT_TRUE(old) << "the old level goes at the frame's end";
  EXPECT_EQ(f.game->_currentLevelIndex, 0) << "the new one is not built yet";
  engine::Tick(f.scene);
  EXPECT_FALSE(old);
  EXPECT_EQ(f.game->_currentLevelIndex, 1);
  ASSERT_TRUE(f.game->_currentLevel);
  EXPECT_EQ(f.Screen("LevelRoot").transform().childCount(), 1);
}

// Level index 0 shows its hint from the start instead of the hint button; the hint goes
// as soon as a stroke begins.
TEST(GameManagerPlay, HintOnLevelZeroOnlyAndHiddenWhenDrawingStarts) {
  // Each index gets its own fixture, so the stroke drawn for index 0 can't hide the hint or use up
  // the drawing of index 1.
  for (int index : {0, 1}) {
    SCOPED_TRACE(index);
    LevelFixture f;
    f.game->Play(index);
    EXPECT_EQ(f.InLevel("Hint").activeSelf(), index == 0);
    EXPECT_EQ(f.Shown("HintButton"), index > 0);
    f.DrawStroke({-2, 0}, {2, 0});
    EXPECT_FALSE(f.InLevel("Hint").activeSelf());
  }
}

// Indexes 0 and 1 have templates in the fixture, so 2 is the first one past them. Play must then
// return with no current level and the stage still idle, not half started.
TEST(GameManagerPlay, IndexWithoutTemplateBuildsNothing) {
  LevelFixture f;
  f.game->Play(2);
  EXPECT_FALSE(f.game->_currentLevel);
  EXPECT_EQ(f.game->gameStage, GameStage::idle);
}

// Stars and coins by the ink left, at and around the two thresholds; the stars of the
// gauge follow the same fill every frame, star 0 is never hidden.
TEST(GameManagerStars, ThresholdsGiveStarsCoinsAndShownStars) {
  struct Case {
    float fill;
    int stars, coins;
  };
  // Both thresholds belong to the higher rating: 0.67 still gives three stars and 0.669 two, 0.33
  // still gives two and 0.329 one. An empty gauge still earns one star and one coin.
  for (const Case& c : {Case{1, 3, 5}, Case{0.67f, 3, 5}, Case{0.669f, 2, 3}, Case{0.33f, 2, 3},
                        Case{0.329f, 1, 1}, Case{0, 1, 1}}) {
    SCOPED_TRACE(c.fill);
    LevelFixture f;
    Prefs::SetInt(Data::GAME_COIN, 10);
    f.game->Play(0);
    // The fill is set directly, not through SetProcessDrawing, so the case doesn't depend on the
    // level's capacity. The frame after it lets the shown stars catch up before they are read.
    f.game->processDrawImg->SetFillAmount(c.fill);
    f.Frame();
    EXPECT_TRUE(f.Shown("Stars/Star0"));
    EXPECT_EQ(f.Shown("Stars/Star1"), c.stars >= 2);
    EXPECT_EQ(f.Shown("Stars/Star2"), c.stars == 3);

    f.game->Win();
    // Starting from 10 coins shows that the reward is added to the balance and doesn't replace it;
    // a fill of 0.33 ends at 13.
    EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), 10 + c.coins);
    EXPECT_EQ(Prefs::GetInt(Data::LevelKey(0), -1), c.stars);
  }
}

TEST(GameManagerStars, GaugeFollowsTheStrokeAgainstTheLevelsCapacity) {
  LevelFixture f;
  f.game->Play(0);
  // With a capacity of 10, a stroke of 2.5 leaves 1 - 2.5 / 10 = 0.75. A stroke of 40 would give
  // -3, and the fill must stop at 0.
  f.game->SetProcessDrawing(2.5f);
  EXPECT_FLOAT_EQ(f.game->processDrawImg->fillAmount(), 0.75f);
  f.game->SetProcessDrawing(40);
  EXPECT_EQ(f.game->processDrawImg->fillAmount(), 0);
}

// Emptied in one frame, the gauge sounds the star loss in that frame and the next, and
// never again in the level; the next level may sound it again.
TEST(GameManagerStars, StarLossSoundsAtMostTwicePerLevel) {
  LevelFixture f;
  f.game->Play(0);
  f.Frame();
  std::vector<int> perFrame;
  // A stroke of 10 uses the whole capacity, so both star thresholds are crossed at once. The
  // sounds are still spread out, one per frame, which is why the differences are collected frame
  // by frame and not as one total.
  f.game->SetProcessDrawing(10);
  for (int i = 0; i < 4; ++i) {
    const int before = f.Count("sound", "name", "lose_star");
    f.Frame();
    perFrame.push_back(f.Count("sound", "name", "lose_star") - before);
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 1, 0, 0}));

  f.game->Play(1);
  // Half the ink is left, which is below 0.67 but above 0.33, so only one star is lost. That adds
  // one sound to the two of the first level.
  f.game->SetProcessDrawing(5);
  f.Frames(3);
  EXPECT_EQ(f.Count("sound", "name", "lose_star"), 3);
}

// Frames of a quarter second count exactly: 10 s after the stroke the time left is 0,
// which is not below zero; the win comes one frame later.
TEST(GameManagerCountdown, ShowsNineFirstAndWinsInTheFirstFrameBelowZero) {
  LevelFixture f;
  f.game->Play(0);
  f.Frame();
  f.CompleteStroke();
  EXPECT_TRUE(f.Shown("CountdownPanel"));
  EXPECT_TRUE(f.Shown("CountdownPanel/Countdown"));
  // The label is held by reference, so each check below reads the text of the latest frame.
  const auto& label = f.Screen("CountdownPanel/Countdown").GetComponent<engine::Text>()->text;

  // The text shows whole seconds rounded down: after one frame 9.75 s are left and it reads 9.
  // After 39 frames 0.25 s are left, after 40 exactly 0, and the 41st takes the time to -0.25 and
  // wins.
  f.Frame(0.25f);
  EXPECT_EQ(label, "9");
  f.Frames(38, 0.25f);
  EXPECT_EQ(label, "0") << "0.25 s left";
  f.Frame(0.25f);
  EXPECT_EQ(label, "0") << "no time left";
  EXPECT_EQ(f.game->gameStage, GameStage::playing);
  f.Frame(0.25f);
  EXPECT_EQ(f.game->gameStage, GameStage::win);
  EXPECT_FALSE(f.Shown("CountdownPanel"));
  // Two more seconds pass to show that the time below zero doesn't win the level again.
  f.Frames(8, 0.25f);
  EXPECT_EQ(f.Count("stage", "stage", "win"), 1);
}

// The countdown runs only on the game screen, and a pending replay keeps it from winning.
TEST(GameManagerCountdown, HeldOffTheGameScreenAndByAPendingReplay) {
  {
    LevelFixture f;
    f.game->Play(0);
    f.CompleteStroke();
    f.navigation->IsInHome = false;
    // Fifty quarter-second frames are 12.5 s, longer than the whole countdown. Off the game screen
    // the time must still be exactly 10, so it is held and not merely kept from winning.
    f.Frames(50, 0.25f);
    EXPECT_EQ(f.game->_timeCountDown, 10);
    EXPECT_EQ(f.game->gameStage, GameStage::playing);
  }
  {
    LevelFixture f;
    f.game->Play(0);
    f.navigation->ReplayClick = true;
    f.CompleteStroke();
    EXPECT_FALSE(f.navigation->ReplayClick) << "a completed stroke ends the replay";
    // The flag has to be set a second time because completing the stroke has just cleared it.
    f.navigation->ReplayClick = true;
    f.Frames(50, 0.25f);
    EXPECT_EQ(f.game->gameStage, GameStage::playing);
    EXPECT_EQ(f.Count("stage", "stage", "win"), 0);
  }
}

TEST(GameManagerWin, FeedbackProgressAndHandOver) {
  LevelFixture f;
  // The level played is the furthest one reached, so winning it must move the stored progress on
  // to 2.
  Prefs::SetInt(Data::PASS_LEVEL, 1);
  f.game->Play(1);
  f.CompleteStroke();
  f.game->Win();

  EXPECT_EQ(f.game->gameStage, GameStage::win);
  EXPECT_FALSE(f.game->CanBackGame);
  EXPECT_EQ(Prefs::GetInt(Data::LevelKey(1), -1), 3);
  // The default of -1 tells a missing entry from a stored 0: the next level has been opened, with
  // no stars yet.
  EXPECT_EQ(Prefs::GetInt(Data::LevelKey(2), -1), 0);
  EXPECT_EQ(Prefs::GetInt(Data::PASS_LEVEL), 2);
  EXPECT_EQ(f.Count("sound", "name", "tick"), 1);
  EXPECT_EQ(f.game->tickImg->sprite, "tick_win");
  EXPECT_TRUE(f.Shown("Tick"));
  EXPECT_TRUE(f.Shown("Next"));
  EXPECT_FALSE(f.Shown("Skip"));
  EXPECT_FALSE(f.Shown("CountdownPanel"));
  EXPECT_EQ(f.Count("analytics", "event", "win_level_001"), 1);

  // At 60 frames a second this is a little over one second, enough for the tick to go and for
  // leaving the game to be allowed again.
  f.Frames(65);
  EXPECT_FALSE(f.Shown("Tick"));
  EXPECT_TRUE(f.game->CanBackGame) << "the result screen is shown";
}

// The store bounds no balance: a win on one at the limit keeps it there and saves the win.
TEST(GameManagerWin, ABalanceAtTheLimitStaysThereAndTheWinIsSaved) {
  LevelFixture f;
  // One below the limit, the five coins of a three-star win would overflow an int, which is
  // undefined behaviour in C++. Only one coin fits, and the stars and progress must be stored all
  // the same.
  Prefs::SetInt(Data::GAME_COIN, std::numeric_limits<int>::max() - 1);
  Prefs::SetInt(Data::PASS_LEVEL, 1);
  f.game->Play(1);
  f.CompleteStroke();
  f.game->Win();
  EXPECT_EQ(Prefs::GetInt(Data::GAME_COIN), std::numeric_limits<int>::max());
  EXPECT_EQ(Prefs::GetInt(Data::LevelKey(1), -1), 3);
  EXPECT_EQ(Prefs::GetInt(Data::LevelKey(2), -1), 0);
  EXPECT_EQ(Prefs::GetInt(Data::PASS_LEVEL), 2);
}

// Each entry leaves the level won or lost (or replaying) before the Lose under test.
TEST(GameManagerLose, GuardsLeaveEverythingAsItWas) {
  struct Case {
    const char* name;
    void (*before)(LevelFixture&);
    GameStage stage;
  };
  const Case cases[] = {
      {"second loss", [](LevelFixture& f) { f.game->Lose(); }, GameStage::lose},
      {"after a win", [](LevelFixture& f) { f.game->Win(); }, GameStage::win},
      {"replay pending", [](LevelFixture& f) { f.navigation->ReplayClick = true; }, GameStage::playing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelFixture f;
    f.game->Play(0);
    f.CompleteStroke();
    c.before(f);
    // The first outcome gets time to finish its tick and result screen, so the snapshots below are
    // of a settled state. For the pending replay, 70 frames are far short of the ten-second
    // countdown.
    f.Frames(70);
    const auto stored = f.store.entries();
    const auto stages = f.Records("stage").size();
    const bool next = f.Shown("Next"), skip = f.Shown("Skip");

    f.game->Lose();
    f.Frames(70);
    EXPECT_EQ(f.game->gameStage, c.stage);
    EXPECT_EQ(f.store.entries(), stored);
    EXPECT_EQ(f.Records("stage").size(), stages);
    EXPECT_EQ(f.Shown("Next"), next);
    EXPECT_EQ(f.Shown("Skip"), skip);
    EXPECT_FALSE(f.Shown("Tick"));
  }
}

TEST(GameManagerLose, ShowsTheLossAndKeepsStoredProgress) {
  LevelFixture f;
  Prefs::SetInt(Data::GAME_COIN, 7);
  Prefs::SetInt(Data::PASS_LEVEL, 1);
  Prefs::SetInt(Data::LevelKey(1), 2);
  f.game->Play(1);
  f.CompleteStroke();
  f.Frame();
  // The snapshot is taken after the stroke and before the loss, so any later difference in coins,
  // stars or progress comes from Lose.
  const auto stored = f.store.entries();
  const auto sounds = f.Records("sound").size();

  f.game->Lose();
  EXPECT_EQ(f.game->gameStage, GameStage::lose);
  EXPECT_FALSE(f.game->CanBackGame);
  EXPECT_EQ(f.game->tickImg->sprite, "tick_lose");
  EXPECT_TRUE(f.Shown("Tick"));
  EXPECT_FALSE(f.Shown("Next"));
  EXPECT_TRUE(f.Shown("Skip"));
  EXPECT_FALSE(f.Shown("CountdownPanel"));
  f.Frames(65);
  EXPECT_EQ(f.store.entries(), stored);
  EXPECT_EQ(f.Records("sound").size(), sounds);
  EXPECT_EQ(f.Count("analytics", "event", "win_level_001"), 0);
  EXPECT_EQ(f.Count("stage", "stage", "lose"), 1);
  EXPECT_FALSE(f.Shown("Tick"));
}

// A drawn trigger writes the stage directly; it is traced all the same.
TEST(GameManagerStage, StageWrittenFromOutsideIsTraced) {
  LevelFixture f;
  f.game->Play(0);
  // Assigning the field goes round Lose and its guards, so the record can't depend on that call.
  f.game->gameStage = GameStage::lose;
  f.Frame();
  EXPECT_EQ(f.Count("stage", "stage", "lose"), 1);
}

// Five registered bees stand at x = 0 to 4, so each effect can be matched to its bee by position.
// The pointers in bees don't own anything: the bees are children of the level and mustn't be used
// once another Play has replaced it.
class GameManagerBees : public testing::Test {
 protected:
  GameManagerBees() {
    f.game->Play(0);
    for (int i = 0; i < 5; ++i) {
      engine::Object& bee =
          f.scene.CreateObject("Bee" + std::to_string(i), &f.game->_currentLevel->transform());
      bee.transform().SetPosition({static_cast<float>(i), 1});
      f.game->AddBee(bee, bee.AddComponent<BeeMovement>());
      bees.push_back(&bee);
    }
  }
  // Collects the live hit effects in child order, which the tests pair with the bees by index. The
  // effects hang under the game manager, and destroyed ones are skipped because an object may
  // still be listed as a child after its destruction.
  std::vector<engine::Object*> Effects() {
    std::vector<engine::Object*> found;
    engine::Transform& manager = f.game->transform();
    for (int i = 0; i < manager.childCount(); ++i)
      if (manager.GetChild(i).object().name == "BeeHit" && !manager.GetChild(i).object().destroyed())
        found.push_back(&manager.GetChild(i).object());
    return found;
  }

  LevelFixture f;
  std::vector<engine::Object*> bees;
};

TEST_F(GameManagerBees, RemoveAllBeeDeactivatesEachWithItsOwnEffect) {
  f.game->RemoveAllBee();
  for (auto* bee : bees) EXPECT_FALSE(bee->activeSelf()) << bee->name;
  const auto effects = Effects();
  ASSERT_EQ(effects.size(), 5u);
  for (size_t i = 0; i < effects.size(); ++i) {
    EXPECT_EQ(effects[i]->transform().position(), bees[i]->transform().position());
    EXPECT_EQ(effects[i]->transform().localScale(), engine::Vec2(0.2f, 0.2f));
  }
  EXPECT_EQ(f.game->beeSpawn.size(), 5u) << "the registry is cleared by the next level only";

  // The effects last between 25 and 35 frames, about half a second. The bees themselves are only
  // deactivated and must still exist afterwards.
  f.Frames(25);
  EXPECT_EQ(Effects().size(), 5u);
  f.Frames(10);
  EXPECT_TRUE(Effects().empty());
  for (auto* bee : bees) EXPECT_FALSE(bee->destroyed());

  f.game->Play(1);
  EXPECT_TRUE(f.game->beeSpawn.empty());
}

TEST_F(GameManagerBees, RemoveBeeForgetsThatBeeOnly) {
  f.game->RemoveBee(*bees[2]);
  EXPECT_FALSE(bees[2]->activeSelf());
  EXPECT_TRUE(bees[1]->activeSelf());
  ASSERT_EQ(f.game->beeSpawn.size(), 4u);
  // Identity is compared by address, so four entries with the wrong bee removed would not pass.
  for (const auto& [bee, movement] : f.game->beeSpawn) EXPECT_NE(bee.get(), bees[2]);
  EXPECT_EQ(Effects().size(), 1u);
}

}  // namespace
}  // namespace inkwall
