/*
 * Finds which object lies under a screen point and turns presses, releases and named taps into
 * clicks. PointerDown remembers the handler it pressed, and PointerUp clicks only when the topmost
 * blocker at the release leads to that same handler. ClickNamed skips the hit test, yet a modal
 * canvas or a refusing handler still stops it. Both routes end in Deliver.
 */
#include "engine/ui/ui_input.h"

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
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

PointerClickHandler* EnabledHandlerOn(const Object& o) {
  for (PointerClickHandler* handler : o.GetComponents<PointerClickHandler>())
    if (handler->isActiveAndEnabled()) return handler;
  return nullptr;
}

bool BlocksPointer(const Object& o) {
  return EnabledHandlerOn(o) || EnabledWith(o, &Image::raycastTarget) || EnabledWith(o, &Text::raycastTarget);
}

// A disabled handler is passed over and the climb goes on, but an enabled one that refuses presses
// ends it, so a button that is not interactable does not pass its click to an overlay around it.
PointerClickHandler* EnabledHandlerAtOrAbove(Object& o) {
  for (Transform* t = &o.transform(); t; t = t->parent())
    if (PointerClickHandler* handler = EnabledHandlerOn(t->object())) return handler;
  return nullptr;
}

// Inactive objects are searched too, while a destroyed one is left out with everything under it.
bool HasHandlerInTree(const Object& o, std::string_view name) {
  if (o.destroyed()) return false;
  if (o.name == name && o.GetComponent<PointerClickHandler>()) return true;
  const Transform& t = o.transform();
  for (int i = 0; i < t.childCount(); ++i)
    if (HasHandlerInTree(t.GetChild(i).object(), name)) return true;
  return false;
}

}  // namespace

Object* UIInput::BlockerAt(Vec2 screen) const {
  // In drawing order, the last blocker that covers the point is the one on top; a modal
  // canvas covers the whole screen.
  Object* topmost = nullptr;
  for (const Canvas* canvas : CanvasOrder::Canvases(scene_)) {
    // Set before the canvas's own tree is walked, so that its elements can still replace it as the
    // topmost.
    if (canvas->modal) topmost = &canvas->object();
    CanvasOrder::ForEachInTree(*canvas, [&](Object& o) {
      if (const auto* rect = o.GetComponent<RectTransform>())
        if (BlocksPointer(o) && rect->screenRect().Contains(screen)) topmost = &o;
    });
  }
  return topmost;
}

bool UIInput::modal() const {
  for (const Handle<Component>& shown : scene_.Roster(typeid(Canvas))) {
    const auto* canvas = static_cast<const Canvas*>(shown.get());
    // Whether any modal canvas shows does not depend on order, so the unsorted roster is enough
    // here; TopModal needs the drawing order to tell which one is on top.
    if (canvas && canvas->modal && canvas->isActiveAndEnabled() && !canvas->object().destroyed()) return true;
  }
  return false;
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
    // Once true it stays true: with canvases A, B and C in drawing order and B given, objects in B
    // and C are found and those in A are not.
    reached = reached || c == &canvas;
    if (reached) CanvasOrder::ForEachInTree(*c, [&](Object& o) { found = found || &o == &object; });
  }
  return found;
}

PointerClickHandler* UIInput::HandlerAt(Vec2 screen) const {
  Object* blocker = BlockerAt(screen);
  return blocker ? EnabledHandlerAtOrAbove(*blocker) : nullptr;
}

Button* UIInput::ButtonAt(Vec2 screen) const { return dynamic_cast<Button*>(HandlerAt(screen)); }

void UIInput::PointerDown(Vec2 screen) {
  // A second press without a release between them would otherwise leave the earlier button looking
  // held.
  if (auto* old = dynamic_cast<Button*>(pressed_.get())) old->pressed_ = false;
  pressed_.Reset();
  Object* blocker = BlockerAt(screen);
  const RectTransform* rect = blocker ? blocker->GetComponent<RectTransform>() : nullptr;
  // A blocker without a RectTransform can only be a modal canvas's own object, so the canvas is
  // read from it directly.
  const Canvas* canvas = rect ? rect->canvas() : blocker ? blocker->GetComponent<Canvas>() : nullptr;
  // Decided before the handler is looked at, so a press on a plain image or a refusing button is
  // captured as well.
  captured_ = modal() || (canvas && canvas->capturesPointer);
  PointerClickHandler* handler = blocker ? EnabledHandlerAtOrAbove(*blocker) : nullptr;
  if (!handler || !handler->AcceptsPress()) return;
  if (auto* button = dynamic_cast<Button*>(handler)) button->pressed_ = true;
  pressed_ = handler->HandleOf<PointerClickHandler>();
}

bool UIInput::PointerUp(Vec2 screen) {
  PointerClickHandler* handler = pressed_.get();
  // Forgotten on every path and before the click runs, so one press gives at most one click.
  pressed_.Reset();
  if (!handler) return false;
  // A button hidden or disabled while held has let go of the press already.
  if (auto* button = dynamic_cast<Button*>(handler)) {
    if (!button->pressed_) return false;
    button->pressed_ = false;
  }
  Object* target = BlockerAt(screen);
  // Pressing one button and sliding onto another before the release clicks neither. Acceptance is
  // asked again because it may have changed while the pointer was held.
  if (!target || EnabledHandlerAtOrAbove(*target) != handler || !handler->AcceptsPress()) return false;
  Deliver(*handler, *target);
  return true;
}

UIInput::TapOutcome UIInput::ClickNamed(std::string_view name) {
  Object* object = scene_.Find(name);
  // Neither enabled state nor parents are considered here: the handler must sit on the named
  // object itself, and a disabled one is reported further down.
  PointerClickHandler* handler = object ? object->GetComponent<PointerClickHandler>() : nullptr;
  if (!handler) {
    // Tells a name that no handler bears from one whose object exists but cannot be found just
    // now.
    if (!AnyHandlerNamed(name)) return TapOutcome::Unknown;
    Log::Warning(fmt::format("tap '{}': no active object of that name", Printable(name)));
    return TapOutcome::Refused;
  }
  if (const Canvas* modal = TopModal(); modal && !OnOrOver(*object, *modal)) {
    Log::Warning(
        fmt::format("tap '{}': '{}' covers the screen", Printable(name), Printable(modal->object().name)));
    return TapOutcome::Refused;
  }
  if (!handler->AcceptsPress()) {
    const auto* button = dynamic_cast<const Button*>(handler);
    // Interactable is given as the reason only when the button is otherwise enabled and active.
    const bool notInteractable = button && !button->interactable && button->isActiveAndEnabled();
    Log::Warning(fmt::format("tap '{}': the button is {}", Printable(name),
                             notInteractable ? "not interactable" : "disabled"));
    return TapOutcome::Refused;
  }
  Deliver(*handler, *object);
  return TapOutcome::Clicked;
}

bool UIInput::AnyHandlerNamed(std::string_view name) const {
  // A path names its last object; the walk looks at every object, shown or not.
  const size_t slash = name.rfind('/');
  // For "Menu/Play" the slash is at 4 and "Play" is what gets compared; the parents in the path
  // are not.
  const std::string_view last = slash == std::string_view::npos ? name : name.substr(slash + 1);
  for (const auto& root : scene_.roots())
    if (HasHandlerInTree(*root, last)) return true;
  return false;
}

void UIInput::Deliver(PointerClickHandler& handler, Object& target) {
  // Traced before the handler runs, so the tap precedes whatever the click sets off.
  Trace::Emit("tap", {{"name", handler.object().name}});
  handler.OnPointerClick(target);
}

}  // namespace engine
