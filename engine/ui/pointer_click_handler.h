// A component that takes the pointer's clicks on its object: a press and a release that
// both land on it, or on an element inside it that has no handler of its own. Buttons are
// the usual kind; an overlay that closes when its dimmed area is tapped is another.
#pragma once

#include "engine/core/component.h"

namespace engine {

class Object;

class PointerClickHandler : public Component {
 public:
  // Whether a press may start a click here now; a handler that refuses still covers what
  // lies under it.
  virtual bool AcceptsPress() const { return isActiveAndEnabled(); }
  // `target` is the topmost element under the pointer at the release: this object, or one
  // inside it that passed the click up.
  virtual void OnPointerClick(Object& target) = 0;
};

}  // namespace engine
