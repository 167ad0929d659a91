// Routes the pointer to a scene's UI: a press on a button and a release on that same
// button click it. At any screen point the pointer goes to the topmost element there that
// blocks it (a button, or an image or text that is a raycast target): canvases in their
// sorting order, and inside one the tree in drawing order, children over their parent and
// later siblings over earlier ones. The press goes to that element's own button or the
// nearest one above it; what lies underneath never sees it.
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/vec.h"

namespace engine {

class Button;
class Object;
class Scene;

class UIInput {
 public:
  explicit UIInput(Scene& scene) : scene_(scene) {}

  // Screen points are pixels with y upward.
  void PointerDown(Vec2 screen);
  // Clicks the pressed button when the release lands on it and it can still click; says
  // whether it clicked. The button stops looking pressed either way; hiding or disabling
  // it while held cancels the press.
  bool PointerUp(Vec2 screen);

  // The button a press at that point goes to, or nullptr.
  Button* ButtonAt(Vec2 screen) const;

  // Clicks the button of the active object with that name (or slash-separated path), as a
  // scripted tap does, wherever it is on the screen; logs why when it cannot.
  bool ClickNamed(std::string_view name);

 private:
  Object* BlockerAt(Vec2 screen) const;

  Scene& scene_;
  Handle<Button> pressed_;
};

}  // namespace engine
