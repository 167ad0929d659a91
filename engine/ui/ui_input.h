// Routes the pointer to a scene's UI: a press on a button and a release on that same
// button click it. At any screen point the pointer goes to the topmost element there that
// blocks it (a button, or an image or text that is a raycast target): canvases in their
// sorting order, and inside one the tree in drawing order, children over their parent and
// later siblings over earlier ones. The press goes to that element's own click handler (a
// button, usually) or the nearest one above it; what lies underneath never sees it. Every
// click delivered is traced as a "tap" record with the handler's object name.
#pragma once

#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/vec.h"

namespace engine {

class Button;
class Canvas;
class Object;
class PointerClickHandler;
class Scene;

class UIInput {
 public:
  // What a tap by name came to.
  enum class TapOutcome {
    Clicked,
    Refused,  // the element exists but cannot take the tap now (hidden, covered, not interactable)
    Unknown,  // nothing in the scene of that name takes taps, shown or not
  };

  explicit UIInput(Scene& scene) : scene_(scene) {}

  // Screen points are pixels with y upward.
  void PointerDown(Vec2 screen);
  // Clicks the pressed handler when the release lands on it and it can still click; says
  // whether it clicked. A button stops looking pressed either way; hiding or disabling it
  // while held cancels the press.
  bool PointerUp(Vec2 screen);

  // The click handler a press at that point goes to, or nullptr; ButtonAt when it is a button.
  PointerClickHandler* HandlerAt(Vec2 screen) const;
  Button* ButtonAt(Vec2 screen) const;

  // Clicks the handler of the active object with that name (or slash-separated path), as a
  // scripted tap does, wherever it is on the screen unless a modal canvas covers it, as if
  // the pointer were on that object. Logs why when it is refused; an unknown name is left to
  // the caller to report.
  TapOutcome ClickNamed(std::string_view name);

  // Whether a modal canvas shows.
  bool modal() const;
  // Whether the game must not read the pointer now: a modal canvas shows, or the press
  // (the last one, until another comes) landed on a canvas that captures the pointer.
  bool takesPointer() const { return captured_ || modal(); }

 private:
  Object* BlockerAt(Vec2 screen) const;
  // The modal canvas drawn last, or nullptr.
  const Canvas* TopModal() const;
  // Whether the object is drawn by that canvas or one drawn after it.
  bool OnOrOver(const Object& object, const Canvas& canvas) const;
  // Anywhere in the scene, shown or not: whether some object of that name takes taps.
  bool AnyHandlerNamed(std::string_view name) const;
  void Deliver(PointerClickHandler& handler, Object& target);

  Scene& scene_;
  Handle<PointerClickHandler> pressed_;
  bool captured_ = false;
};

}  // namespace engine
