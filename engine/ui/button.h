// A clickable UI element: the pointer presses it and releases on it, or a script taps it
// by name. Its handlers are added by code and bound by content to methods by name.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/ui/pointer_click_handler.h"

namespace engine {

class UIInput;

class Button : public PointerClickHandler {
 public:
  // A button that is not interactable still covers what lies under it, but never clicks.
  bool interactable = true;
  // Multiplies the colour of the image on its object while it is not interactable.
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::vector<std::function<void()>> onClick;

  // Runs every handler, in the order they were added, when the button is interactable,
  // enabled and on an active object; says whether it did. Handlers added while it runs
  // wait for the next click.
  bool Click();

  bool AcceptsPress() const override { return interactable && isActiveAndEnabled(); }
  void OnPointerClick(Object&) override { Click(); }

  // Held down by the pointer (for pressed-looking feedback).
  bool pressed() const { return pressed_; }

  void OnDisable() override { pressed_ = false; }

 private:
  friend class UIInput;

  bool pressed_ = false;
};

}  // namespace engine
