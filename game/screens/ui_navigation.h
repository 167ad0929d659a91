// The screen navigation of the game: which screen is shown and the actions that change
// it; here, the in-level buttons and the drawing part's question whether a touch is clear of them.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

class UINavigation : public engine::Component, public ManagerSingleton<UINavigation> {
 public:
  static constexpr float kButtonClearance = 0.7f;

  // The in-level buttons.
  std::vector<engine::Handle<engine::Object>> buttonsIngame;

  void Awake() override;

  // True when the point is 0.7 world units or more from every in-level button: despite
  // its name, true means the touch is clear of the buttons and may start a stroke.
  bool IsOverButton(engine::Vec2 input) const;
};

}  // namespace inkwall
