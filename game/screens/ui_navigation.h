// The screen navigation of the game: which screen is shown and the actions that change
// it; here, the in-level buttons, the flags of a level in play and the result hand-over.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "game/core/screen_navigation.h"

namespace inkwall {

class UINavigation : public ScreenNavigation {
 public:
  static constexpr float kResultDelay = 1.0f;

  // The result screen, shown one second after a level ends.
  engine::Handle<engine::Object> resultPanel;

  // Fills the shown result screen with the outcome (isWin, stars); the result screen
  // sets it. Not called when the stage is neither win nor lose.
  std::function<void(bool isWin, int star)> resultScreenInit;

  static UINavigation* Instance() { return dynamic_cast<UINavigation*>(ScreenNavigation::Instance()); }

  void Awake() override;

  // Called by the game manager when a level ends: `star` is 1..3 after a win, 0 after a
  // loss. Always requests a paced interstitial; presents the result one second later
  // only while IsInHome.
  void ShowResultPanel(int star) override;

 private:
  engine::Routine IE_ShowResult(int star);
};

}  // namespace inkwall
