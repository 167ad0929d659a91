// The screen navigation as the parts below the screens reach it: the in-level button test,
// the flags of a level in play, the hand-over of a level's result, and what the level
// select, the shop, the reward popups and the house adverts ask of the screens.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/vec.h"
#include "game/core/game_feature.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

// UINavigation, in the screens folder at the top, is the one implementation; the level and
// the drawing part sit below it and reach it only through this.
class ScreenNavigation : public engine::Component, public ManagerSingleton<ScreenNavigation> {
 public:
  static constexpr float kButtonClearance = 0.7f;

  // The in-level buttons.
  std::vector<engine::Handle<engine::Object>> buttonsIngame;
  // Set by the in-game replay; while set, the game manager ignores win and loss. The
  // game manager clears it when the next stroke completes.
  bool ReplayClick = false;
  // True while a level is in play: the game manager's Play sets it, going home clears it.
  // The countdown runs and the result is presented only while it is set.
  bool IsInHome = false;
  // When set, the level select treats every level without a stored record as unlocked.
  bool IstestMode = false;

  // True when the world point is 0.7 world units or more from the middle of every in-level
  // button shown: despite its name, true means the touch is clear of the buttons and may
  // start a stroke.
  virtual bool IsOverButton(engine::Vec2 input) const = 0;

  // Called by the game manager when a level ends: `star` is 1..3 after a win, 0 after a
  // loss.
  virtual void ShowResultPanel(int star) = 0;
  // A level tile was chosen: starts that level index behind a fade.
  virtual void LevelSelected(int index) = 0;
  // Shows the home screen's dog again, when the shop closes over the home screen.
  virtual void ShowSkeleton() = 0;
  // Sets the game screen's coin label to `value`.
  virtual void SetCoinInGame(int value) = 0;
  // A house advert's call to action was taken: leaves what is shown (a level in play among
  // it) for that feature behind a fade, once the screen change under way, if any, has ended.
  virtual void OpenFeature(GameFeature feature) = 0;
};

}  // namespace inkwall
