#include "engine/render/animator.h"

namespace engine {

void Animator::Play(std::string_view state, bool restart) {
  if (state == state_ && !restart) return;
  state_ = state;
  stateTime_ = 0;
}

void Animator::OnEnable() {
  if (!defaultState.empty()) Play(defaultState, true);
}

void Animator::Update() { stateTime_ += time().deltaTime * speed; }

}  // namespace engine
