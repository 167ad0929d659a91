// The fields' forces are given as the push of one frame at 60 frames a second, the rate the
// levels are proven at; applied at every physics step instead, they push as hard at any
// frame rate: this is the force a step that gives the same push a second.
#pragma once

#include "engine/core/time.h"
#include "engine/core/vec.h"

namespace inkwall {

inline constexpr float kForceFramesPerSecond = 60;

inline engine::Vec2 StepForce(engine::Vec2 perFrame, const engine::Time& time) {
  return perFrame * (time.fixedDeltaTime * kForceFramesPerSecond);
}

}  // namespace inkwall
