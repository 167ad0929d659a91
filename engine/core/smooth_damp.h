// Critically damped smoothing toward a moving goal: each call moves a value a step closer,
// carrying its velocity from call to call, so that followers (cameras) ease in without
// overshooting.
#pragma once

#include <glm/geometric.hpp>

#include "engine/core/vec.h"

namespace engine {

// The value after `deltaTime` seconds of moving from `current` toward `target` with a
// smoothing time of about `smoothTime` seconds (the time to cover most of the distance);
// `velocity` is read and updated. A zero step changes nothing.
inline Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  // A close approximation of exp(-x) that stays stable for large steps.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const Vec2 change = current - target;
  const Vec2 temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  Vec2 output = target + (change + temp) * decay;
  // Never past the goal: arriving there ends the motion.
  if (glm::dot(target - current, output - target) > 0) {
    output = target;
    velocity = (output - target) / deltaTime;
  }
  return output;
}

}  // namespace engine
