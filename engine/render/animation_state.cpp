/*
 * Computes a pose from the time alone, with nothing kept between calls: the motions that are set
 * each change their own part of a neutral pose, and pulse and grow multiply into one scale.
 */
#include "engine/render/animation_state.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

float Sine(const AnimationState::Wave& wave, float seconds, float cycles = 1) {
  return wave.amplitude * std::sin(2 * std::numbers::pi_v<float> * cycles * seconds / wave.period);
}

float Along(const AnimationState::Ramp& ramp, float progress) {
  return ramp.from + (ramp.to - ramp.from) * progress;
}

}  // namespace

AnimationPose AnimationState::PoseAt(float seconds) const {
  AnimationPose pose;
  if (!frames.empty()) {
    const auto count = static_cast<long long>(frames.size());
    const auto step = fps > 0 ? static_cast<long long>(std::floor(seconds * fps)) : 0;
    // With 3 frames, step 7 shows frame 1 when looping and frame 2 when not. Adding count before
    // the second remainder keeps a negative step in range: -1 gives 2.
    const auto index = loop ? ((step % count) + count) % count : std::clamp(step, 0LL, count - 1);
    pose.sprite = frames[static_cast<size_t>(index)];
  }
  if (scalePulse) pose.scale *= 1 + Sine(*scalePulse, seconds);
  if (wobble) pose.rotation = Sine(*wobble, seconds);
  // Twice as fast up and down as sideways, at half the reach: a jitter, not a slide on a line.
  if (shake) pose.offset = {Sine(*shake, seconds), Sine(*shake, seconds, 2) / 2};
  // Without a positive duration a ramp is at its end value from the start.
  const float progress = duration > 0 ? std::clamp(seconds / duration, 0.0f, 1.0f) : 1.0f;
  if (grow) pose.scale *= Along(*grow, progress);
  if (fade) pose.alpha = std::clamp(Along(*fade, progress), 0.0f, 1.0f);
  return pose;
}

}  // namespace engine
