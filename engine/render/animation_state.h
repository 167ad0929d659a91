// One named animation state as content writes it: a few independent procedural motions
// (frame swap, breathing, wobble, shake, grow, fade) that together give the pose at a time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/animation_pose.h"

namespace engine {

struct AnimationState {
  // A repeating sine motion: `amplitude` at its peak, once every `period` seconds.
  struct Wave {
    float amplitude = 0;
    float period = 1;
  };
  // A value going linearly from `from` to `to` over the state's duration, then held.
  struct Ramp {
    float from = 1;
    float to = 1;
  };

  std::string name;
  // Sprite names shown in turn at `fps`; after the last, the first again when `loop`,
  // otherwise the last stays.
  std::vector<std::string> frames;
  float fps = 12;
  bool loop = true;
  // Scale multiplier 1 + amplitude·sin: a breathing sprite.
  std::optional<Wave> scalePulse;
  // Rotation of amplitude degrees·sin.
  std::optional<Wave> wobble;
  // Offset of up to amplitude world units, moving on a figure of eight.
  std::optional<Wave> shake;
  // Alpha and scale multipliers over `duration` seconds.
  std::optional<Ramp> fade;
  std::optional<Ramp> grow;
  float duration = 1;

  AnimationPose PoseAt(float seconds) const;
};

}  // namespace engine
