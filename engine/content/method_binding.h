// A method of a component that content bound by name (a button's tap to "PlayClick" on the
// sound player): calling it runs the method, as long as that component still exists.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/methods.h"

namespace engine {

class MethodBinding {
 public:
  MethodBinding() = default;
  MethodBinding(Handle<Component> target, Methods::Method method)
      : target_(std::move(target)), method_(std::move(method)) {}

  // Runs the method; false (and nothing runs) when nothing is bound or the component is gone.
  bool Invoke() const {
    Component* target = target_.get();
    if (!target || !method_) return false;
    method_(*target);
    return true;
  }
  explicit operator bool() const { return target_ && method_; }

 private:
  Handle<Component> target_;
  Methods::Method method_;
};

}  // namespace engine
