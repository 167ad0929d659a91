// Scale tweens run one after another, each from where the last one ended: a pop-in
// (0 -> 1.1 -> 1), a shrink-out, a breath. A callback may follow the last step.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace engine {

struct ScaleStep {
  Vec2 scale{1, 1};
  float duration = 0;
};

// Starts the first step now and each later one when the one before completes; killing the
// object's tweens ends the chain without `done`. Returns the first step's tween.
Tween ScaleChain(TweenSystem& tweens, Transform& transform, std::vector<ScaleStep> steps,
                 std::function<void()> done = {});

}  // namespace engine
