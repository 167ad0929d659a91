#include "engine/ui/ui_input.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_order.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

template <class T>
bool EnabledWith(const Object& o, bool T::*wanted) {
  const T* c = o.GetComponent<T>();
  return c && c->isActiveAndEnabled() && c->*wanted;
}

bool BlocksPointer(const Object& o) {
  const Button* button = o.GetComponent<Button>();
  return (button && button->isActiveAndEnabled()) || EnabledWith(o, &Image::raycastTarget) ||
         EnabledWith(o, &Text::raycastTarget);
}

Button* EnabledButtonAtOrAbove(Object& o) {
  for (Transform* t = &o.transform(); t; t = t->parent())
    for (Button* button : t->object().GetComponents<Button>())
      if (button->isActiveAndEnabled()) return button;
  return nullptr;
}

}  // namespace

Object* UIInput::BlockerAt(Vec2 screen) const {
  // In drawing order, the last blocker that covers the point is the one on top; a modal
  // canvas covers the whole screen.
  Object* topmost = nullptr;
  for (const Canvas* canvas : CanvasOrder::Canvases(scene_)) {
    if (canvas->modal) topmost = &canvas->object();
    CanvasOrder::ForEachInTree(*canvas, [&](Object& o) {
      if (const auto* rect = o.GetComponent<RectTransform>())
        if (BlocksPointer(o) && rect->screenRect().Contains(screen)) topmost = &o;
    });
  }
  return topmost;
}

const Canvas* UIInput::TopModal() const {
  const Canvas* top = nullptr;
  for (const Canvas* canvas : CanvasOrder::Canvases(scene_))
    if (canvas->modal) top = canvas;
  return top;
}

bool UIInput::OnOrOver(const Object& object, const Canvas& canvas) const {
  bool reached = false, found = false;
  for (const Canvas* c : CanvasOrder::Canvases(scene_)) {
    reached = reached || c == &canvas;
    if (reached) CanvasOrder::ForEachInTree(*c, [&](Object& o) { found = found || &o == &object; });
  }
  return found;
}

Button* UIInput::ButtonAt(Vec2 screen) const {
  Object* blocker = BlockerAt(screen);
  return blocker ? EnabledButtonAtOrAbove(*blocker) : nullptr;
}

void UIInput::PointerDown(Vec2 screen) {
  if (Button* old = pressed_.get()) old->pressed_ = false;
  pressed_.Reset();
  Object* blocker = BlockerAt(screen);
  const RectTransform* rect = blocker ? blocker->GetComponent<RectTransform>() : nullptr;
  const Canvas* canvas = rect ? rect->canvas() : blocker ? blocker->GetComponent<Canvas>() : nullptr;
  captured_ = modal() || (canvas && canvas->capturesPointer);
  Button* button = blocker ? EnabledButtonAtOrAbove(*blocker) : nullptr;
  if (!button || !button->interactable) return;
  button->pressed_ = true;
  pressed_ = button->HandleOf<Button>();
}

bool UIInput::PointerUp(Vec2 screen) {
  Button* button = pressed_.get();
  pressed_.Reset();
  // A button hidden or disabled while held has let go of the press already.
  if (!button || !button->pressed_) return false;
  button->pressed_ = false;
  return ButtonAt(screen) == button && button->Click();
}

bool UIInput::ClickNamed(std::string_view name) {
  Object* object = scene_.Find(name);
  if (!object) {
    Log::Warning(fmt::format("tap '{}': no active object of that name", name));
    return false;
  }
  Button* button = object->GetComponent<Button>();
  if (!button) {
    Log::Warning(fmt::format("tap '{}': the object has no button", name));
    return false;
  }
  if (const Canvas* modal = TopModal(); modal && !OnOrOver(*object, *modal)) {
    Log::Warning(fmt::format("tap '{}': '{}' covers the screen", name, modal->object().name));
    return false;
  }
  if (button->Click()) return true;
  Log::Warning(fmt::format("tap '{}': the button is {}", name,
                           button->interactable ? "disabled" : "not interactable"));
  return false;
}

}  // namespace engine
