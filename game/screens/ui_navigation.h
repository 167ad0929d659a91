// The screen navigation of the game: which screen is shown and the actions that change
// it; here, the in-level buttons, the flags of a level in play and the result hand-over.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

class UINavigation : public engine::Component, public ManagerSingleton<UINavigation> {
 public:
  static constexpr float kButtonClearance = 0.7f;
  static constexpr float kResultDelay = 1.0f;

  // The in-level buttons.
  std::vector<engine::Handle<engine::Object>> buttonsIngame;
  // The result screen, shown one second after a level ends.
  engine::Handle<engine::Object> resultPanel;

  // Set by the in-game replay; while set, the game manager ignores win and loss. The
  // game manager clears it when the next stroke completes.
  bool ReplayClick = false;
  // True while a level is in play: the game manager's Play sets it, going home clears it.
  // The countdown runs and the result is presented only while it is set.
  bool IsInHome = false;

  // Fills the shown result screen with the outcome (isWin, stars); the result screen
  // sets it. Not called when the stage is neither win nor lose.
  std::function<void(bool isWin, int star)> resultScreenInit;

  void Awake() override;

  // True when the point is 0.7 world units or more from every in-level button: despite
  // its name, true means the touch is clear of the buttons and may start a stroke.
  bool IsOverButton(engine::Vec2 input) const;

  // Called by the game manager when a level ends: `star` is 1..3 after a win, 0 after a
  // loss. Always requests a paced interstitial; presents the result one second later
  // only while IsInHome.
  void ShowResultPanel(int star);

 private:
  engine::Routine IE_ShowResult(int star);
};

}  // namespace inkwall
