#include "game/screens/ui_navigation.h"

#include "engine/core/object.h"

namespace inkwall {

void UINavigation::Awake() { ClaimInstance(*this); }

bool UINavigation::IsOverButton(engine::Vec2 input) const {
  for (const auto& button : buttonsIngame)
    if (button && glm::distance(button->transform().position(), input) < kButtonClearance) return false;
  return true;
}

}  // namespace inkwall
