/*
 * Each call locks the weak reference through Live() and forwards to the shared state, so a handle
 * does not keep a tween alive and a setter on a finished one changes nothing.
 */
#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tween_state.h"

namespace engine {

std::shared_ptr<TweenState> Tween::Live() const {
  auto state = state_.lock();
  return state && !state->over() && state->target.alive() ? state : nullptr;
}

bool Tween::active() const { return Live() != nullptr; }

Tween& Tween::SetEase(Ease ease) {
  if (auto state = Live()) state->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto state = Live()) {
    // Any negative count is stored as -1, so -5 also loops until killed.
    state->loops = loops < 0 ? -1 : std::max(loops, 1);
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto state = Live()) state->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto state = Live()) state->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill() {
  if (auto state = Live()) state->Kill();
}

void Tween::Complete() {
  if (auto state = Live()) state->Complete();
}

}  // namespace engine
