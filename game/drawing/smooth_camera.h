// On a camera: follows a target horizontally, holding the view centre at a fixed height,
// with critically damped smoothing so the view eases after it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec.h"

namespace inkwall {

class SmoothCamera : public engine::Component {
 public:
  engine::Handle<engine::Object> target;
  // The world height at which the view centre is held.
  float fixedY = 0;
  // About the time the view takes to catch up.
  float dampTime = 0.15f;
  // Carried from frame to frame by the smoothing.
  engine::Vec2 velocity{0, 0};

  void Update() override;
};

}  // namespace inkwall
