/*
 * Pages through the grid of levels, reusing one set of tiles for every page. Awake gathers the
 * tiles, and OnEnable and the two page buttons call Init, which gives each tile its level and the
 * stars read from the store. Previews come from the scene's LevelPreviews, if it has one:
 * GetSprite asks for one now, PrefetchBeside for those of the neighbouring pages.
 */
#include "game/progress/level_select.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/store/prefs.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/core/screen_navigation.h"
#include "game/level/game_manager.h"
#include "game/progress/level_button.h"
#include "game/progress/level_previews.h"

namespace inkwall {

using engine::Prefs;

// A tile's place in lvButton is its offset within the page, so the order of the content's children
// decides the level numbers; a child without a LevelButton leaves no gap.
void LevelSelect::Awake() {
  lvButton.clear();
  mPageIndex = 0;
  if (content) {
    engine::Transform& tiles = content->transform();
    for (int i = 0; i < tiles.childCount(); ++i)
      if (auto* tile = tiles.GetChild(i).object().GetComponent<LevelButton>())
        lvButton.push_back(tile->HandleOf<LevelButton>());
  }
  // A stored key is what unlocks a level, so this opens the first one at 0 stars; the test keeps
  // stars already earned.
  if (!Prefs::HasKey(Data::LevelKey(0))) Prefs::SetInt(Data::LevelKey(0), 0);
}

void LevelSelect::OnEnable() { Init(mPageIndex); }

// Does not store indexPage: the page buttons go on counting from mPageIndex.
void LevelSelect::Init(int indexPage) {
  if (nextButton) nextButton->interactable = indexPage != mPageNumber - 1;
  if (previosButton) previosButton->interactable = indexPage != 0;
  if (pageTxt) pageTxt->text = std::to_string(indexPage + 1) + " / " + std::to_string(mPageNumber);
  const ScreenNavigation* navigation = ScreenNavigation::Instance();
  const bool testMode = navigation && navigation->IstestMode;
  for (size_t i = 0; i < lvButton.size(); ++i) {
    LevelButton* tile = lvButton[i].get();
    if (!tile) continue;
    const int level = indexPage * kPageSize + static_cast<int>(i);
    const std::optional<int> stars = TileStars(level, testMode);
    tile->Init(*this, level, stars.has_value(), stars.value_or(-1));
  }
  PrefetchBeside(indexPage, testMode);
}

// Empty means locked, while 0 is an unlocked level without stars; test mode opens shipped levels
// that have no key.
std::optional<int> LevelSelect::TileStars(int level, bool testMode) const {
  const std::string key = Data::LevelKey(level);
  // A level the game does not ship yet stays locked, whatever the store says.
  if (!HasLevel(level)) return std::nullopt;
  if (Prefs::HasKey(key)) return Prefs::GetInt(key);
  if (testMode) return 0;
  return std::nullopt;
}

void LevelSelect::PrefetchBeside(int indexPage, bool testMode) const {
  LevelPreviews* previews = scene().FindSystem<LevelPreviews>();
  if (!previews) return;
  // The next page is queued before the previous one.
  for (const int page : {indexPage + 1, indexPage - 1}) {
    if (page < 0 || page >= mPageNumber) continue;
    for (int i = 0; i < static_cast<int>(lvButton.size()); ++i) {
      const int level = page * kPageSize + i;
      if (TileStars(level, testMode)) previews->Prefetch(level);
    }
  }
}

void LevelSelect::NextClick() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
  // Stops at the last page: with 5 pages, index 3 moves to 4 and 4 stays.
  if (mPageIndex + 1 <= mPageNumber - 1) ++mPageIndex;
  Init(mPageIndex);
}

void LevelSelect::PreviosClick() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
  if (mPageIndex - 1 >= 0) --mPageIndex;
  Init(mPageIndex);
}

// Asking also moves an unmade preview to the front of the line; until it is made the answer is
// previewPending.
std::string LevelSelect::GetSprite(int index) const {
  LevelPreviews* previews = scene().FindSystem<LevelPreviews>();
  std::string picture = previews ? previews->Picture(index) : std::string();
  return picture.empty() ? previewPending : picture;
}

// An empty entry in the list counts as no level, as does a missing game manager.
bool LevelSelect::HasLevel(int index) const {
  const GameManager* game = GameManager::Instance();
  return game && index >= 0 && index < static_cast<int>(game->levels.size()) &&
         game->levels[static_cast<size_t>(index)];
}

}  // namespace inkwall
