// What a tween animates, as checked references: the object it belongs to (tweens die with
// it and are killed by it) and the life of the thing it touches (a component may go first).
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"

namespace engine {

class TweenTarget {
 public:
  TweenTarget(Object& object) : object_(object.handle()), life_(object_.life()) {}
  TweenTarget(Transform& transform) : TweenTarget(transform.object()) {}
  TweenTarget(Component& component)
      : object_(component.object().handle()), life_(component.handle().life()) {}

  // False once the object or the component the tween touches is gone.
  bool alive() const { return object_ && !life_.expired(); }
  Object* object() const { return object_.get(); }

 private:
  Handle<Object> object_;
  std::weak_ptr<void> life_;
};

}  // namespace engine
