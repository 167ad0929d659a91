// The level-select screen: a paged grid of eight tiles with previous and next page
// buttons. It reads progress from the stored "level_" keys every time it shows a page,
// and writes only the first level's key, so that level 1 is always unlocked.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace inkwall {

class LevelButton;

class LevelSelect : public engine::Component {
 public:
  static constexpr int kPageSize = 8;

  // Parent of the tiles; each child carries a LevelButton.
  engine::Handle<engine::Object> content;
  engine::Handle<engine::Button> previosButton;
  engine::Handle<engine::Button> nextButton;
  // Shows "page / pages".
  engine::Handle<engine::Text> pageTxt;
  // What an unlocked tile shows while its level's preview is being made.
  std::string previewPending;
  std::vector<engine::Handle<LevelButton>> lvButton;
  int mPageIndex = 0;
  // Pages reach level indices 0 to 279; the last levels are reached by playing on.
  int mPageNumber = 35;

  // Collects the tiles, goes to the first page and unlocks level 1 when nothing is stored.
  void Awake() override;
  // Shows the page last viewed again, with the progress earned since.
  void OnEnable() override;

  // Shows page `indexPage` (mPageIndex stays as it is).
  void Init(int indexPage);
  void CallInit() { Init(mPageIndex); }
  void NextClick();
  void PreviosClick();
  // The preview of a level: its first frame, made from the level itself, or previewPending
  // while it is being made.
  std::string GetSprite(int index) const;
  // Whether the game has a level of that index to play.
  bool HasLevel(int index) const;

 private:
  // The stars a tile of that level shows, 0..3 as stored, or nothing for a locked level.
  std::optional<int> TileStars(int level, bool testMode) const;
  // Asks for the previews of the unlocked levels on the pages next to `indexPage`.
  void PrefetchBeside(int indexPage, bool testMode) const;
};

}  // namespace inkwall
