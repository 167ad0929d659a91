// The level-select grid of the shipped game: tiles locked and unlocked by the stored
// progress, their stars and previews, the pages and the tiles' taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/data.h"
#include "game/level/game_manager.h"
#include "game/progress/level_button.h"
#include "game/progress/level_select.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

using engine::Prefs;

class LevelSelectScreen : public ScreensFixture {
 protected:
  explicit LevelSelectScreen(bool dataFolder = false)
      : ScreensFixture(Opening::Game, Adverts::Fake, dataFolder) {}
  void Open() {
    ASSERT_TRUE(Tap("LevelsButton"));
    Frames(20);
    ASSERT_TRUE(Shown("LevelSelect"));
  }
  LevelSelect& grid() const { return *Find("LevelSelect").GetComponent<LevelSelect>(); }
  LevelButton& Tile(int slot) const { return *grid().lvButton[static_cast<size_t>(slot)]; }
  // What a tile shows: its background, its preview's sprite (or "" when hidden), its
  // number, and its star slots as '#' filled, 'o' an open frame, 'x' a locked frame.
  struct Look {
    std::string background, preview, number, stars;
    bool pressable;
    friend bool operator==(const Look&, const Look&) = default;
  };
  Look LookOf(int slot) const {
    LevelButton& tile = Tile(slot);
    Look look{tile.avatar->sprite, tile.prevewImg->object().activeSelf() ? tile.prevewImg->sprite : "",
              tile.levelNumTxt->text, "", tile.GetComponent<engine::Button>()->interactable};
    for (const auto& star : tile.stars) {
      const bool filled = star->transform().GetChild(0).object().activeSelf();
      look.stars += filled ? '#' : star->GetComponent<engine::Image>()->sprite == "star_locked" ? 'x' : 'o';
    }
    return look;
  }
  static Look Locked(const char* number) { return {"tile_locked", "", number, "xxx", false}; }
  static Look Open(const char* number, const char* stars) {
    return {"tile_open", "preview_pending", number, stars, true};
  }
};

TEST_F(LevelSelectScreen, AFreshStoreUnlocksOnlyTheFirstLevel) {
  Open();
  EXPECT_EQ(Prefs::GetInt(Data::LevelKey(0), -1), 0);
  EXPECT_EQ(LookOf(0), Open("LV1", "ooo"));
  for (int slot = 1; slot < 8; ++slot)
    EXPECT_EQ(LookOf(slot), Locked(("LV" + std::to_string(slot + 1)).c_str())) << slot;
  EXPECT_FALSE(grid().previosButton->interactable);
  EXPECT_TRUE(grid().nextButton->interactable);
  EXPECT_EQ(grid().pageTxt->text, "1 / 35");
  EXPECT_EQ(Tile(4).object().name, "Level 5") << "tiles are tapped by their level's number";
}

TEST_F(LevelSelectScreen, StoredStarsShowAndOnlyUnlockedTilesStartTheirLevel) {
  for (const auto& [level, stars] : {std::pair{0, 3}, std::pair{1, 1}, std::pair{2, 0}, std::pair{3, 5}})
    Prefs::SetInt(Data::LevelKey(level), stars);
  Open();
  EXPECT_EQ(LookOf(0), Open("LV1", "###"));
  EXPECT_EQ(LookOf(1), Open("LV2", "#oo")) << "a skipped level";
  EXPECT_EQ(LookOf(2), Open("LV3", "ooo")) << "unlocked, not won";
  EXPECT_EQ(LookOf(3), Open("LV4", "###")) << "more than three stars fill every slot";
  EXPECT_EQ(LookOf(4), Locked("LV5"));

  EXPECT_FALSE(Tap("Level 5"));
  Frames(20);
  EXPECT_TRUE(Shown("LevelSelect"));
  EXPECT_TRUE(Tap("Level 3"));
  Frames(20);
  EXPECT_FALSE(Shown("LevelSelect"));
  EXPECT_TRUE(Shown("Canvas"));
  EXPECT_EQ(game()._currentLevelIndex, 2);
  EXPECT_EQ(Count("analytics", "event", "start_level_002"), 1);
}

TEST_F(LevelSelectScreen, PagesStopAtBothEndsAndAreKeptWhenTheScreenShowsAgain) {
  Open();
  LevelSelect& select = grid();
  select.PreviosClick();
  EXPECT_EQ(select.mPageIndex, 0);
  for (int i = 0; i < 40; ++i) select.NextClick();
  EXPECT_EQ(select.mPageIndex, 34);
  EXPECT_EQ(select.pageTxt->text, "35 / 35");
  EXPECT_FALSE(select.nextButton->interactable);
  EXPECT_TRUE(select.previosButton->interactable);
  EXPECT_EQ(Tile(7).levelNumTxt->text, "LV280") << "the pages reach level 280";

  EXPECT_TRUE(Tap("LevelSelectBack"));
  Frames(20);
  Open();
  EXPECT_EQ(select.mPageIndex, 34);
  EXPECT_EQ(Tile(0).levelNumTxt->text, "LV273");
}

// Test mode unlocks every level the game ships and writes nothing; levels it does not ship
// stay locked, even with a stored record.
TEST_F(LevelSelectScreen, TestModeUnlocksEveryShippedLevelAndUnshippedOnesStayLocked) {
  const int shipped = static_cast<int>(GameManager::Instance()->levels.size());
  if (shipped < Data::TOTAL_LEVEL) Prefs::SetInt(Data::LevelKey(shipped), 2);
  navigation().IstestMode = true;
  Open();
  ClearRecords();
  // The page of the last shipped level the pages reach, and of the first one not shipped
  // when there is one.
  const int shown = std::min(shipped, grid().mPageNumber * LevelSelect::kPageSize);
  const int lastPage = (shown - 1) / 8;
  for (int page = 0; page < lastPage; ++page) grid().NextClick();
  const int lastSlot = (shown - 1) % 8;
  EXPECT_EQ(LookOf(lastSlot), Open(("LV" + std::to_string(shown)).c_str(), "ooo"));
  if (shown == shipped && shipped < Data::TOTAL_LEVEL) {
    if (lastSlot == 7) grid().NextClick();
    EXPECT_EQ(LookOf((lastSlot + 1) % 8), Locked(("LV" + std::to_string(shipped + 1)).c_str()));
  }
  EXPECT_TRUE(Records("store").empty());
}

// With a data folder the grid shows previews: the tiles shown are made first, then the pages
// beside them, so that a page turned to shows its pictures in the frame it turns.
class LevelSelectPreviews : public LevelSelectScreen {
 protected:
  LevelSelectPreviews() : LevelSelectScreen(true) {}
  size_t Made() const {
    const auto folder = data->path() / "previews";
    return std::filesystem::exists(folder)
               ? static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder), {}))
               : 0;
  }
};

TEST_F(LevelSelectPreviews, ThePagesBesideTheOneShownAreReadyWhenItTurns) {
  navigation().IstestMode = true;
  Frames(30);
  EXPECT_EQ(Made(), 0u) << "nothing before the level select opens";
  Open();
  Frames(20);
  EXPECT_EQ(Made(), 16u) << "the first page and the next one";
  grid().NextClick();
  Frames(1);
  for (int slot = 0; slot < LevelSelect::kPageSize; ++slot)
    EXPECT_NE(LookOf(slot).preview, "preview_pending") << "slot " << slot << " waits for its drawing";
  Frames(10);
  EXPECT_EQ(Made(), 24u) << "and the page after it";
}

}  // namespace
}  // namespace inkwall
