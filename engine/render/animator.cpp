/*
 * Holds a state name and a clock: Play sets both, Update advances the clock, and Pose looks the
 * name up again on each call, so edits to states show at once.
 */
#include "engine/render/animator.h"

namespace engine {

void Animator::Play(std::string_view state, bool restart) {
  if (state == state_ && !restart) return;
  state_ = state;
  stateTime_ = 0;
}

const AnimationState* Animator::FindState(std::string_view name) const {
  for (const AnimationState& state : states)
    if (state.name == name) return &state;
  return nullptr;
}

AnimationPose Animator::Pose() const {
  const AnimationState* state = FindState(state_);
  // An unknown name gives the neutral pose.
  return state ? state->PoseAt(stateTime_) : AnimationPose{};
}

void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState, true);
}

void Animator::Update() { stateTime_ += time().deltaTime * speed; }

}  // namespace engine
