#include "engine/tween/tween_state.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"

namespace engine {

TweenState::TweenState(TweenTarget tweenTarget, std::unique_ptr<TweenDriver> driver, float duration)
    : target(std::move(tweenTarget)), driver_(std::move(driver)), duration_(std::max(0.0f, duration)) {}

bool TweenState::LoopRunsForward(int loop) const { return loopType == LoopType::Restart || loop % 2 == 0; }

void TweenState::Show(int loop, float progress) {
  // A yoyo's backward loop replays the forward one in reverse, ease included.
  driver_->Apply(Evaluate(ease, LoopRunsForward(loop) ? progress : 1 - progress));
}

void TweenState::Advance(float seconds) {
  if (over_) return;
  if (!target.alive()) {
    Kill();
    return;
  }
  delay -= seconds;
  if (delay > 0) return;
  const double run = -delay;
  delay = 0;
  if (!begun_) {
    begun_ = true;
    driver_->Begin();
  }
  elapsed_ += run;
  for (;;) {
    // A loop this close to its duration is done: 30 frames of 1/60 s finish a 0.5 s tween.
    if (elapsed_ + Time::kTolerance < duration_) {
      Show(loopsDone_, static_cast<float>(elapsed_ / duration_));
      return;
    }
    elapsed_ = std::max(0.0, elapsed_ - duration_);
    ++loopsDone_;
    if (loops >= 0 && loopsDone_ >= loops) {
      Finish();
      return;
    }
    // A loop of no length ends once a frame; looping it within the frame would never stop.
    if (duration_ <= 0) {
      Show(loopsDone_ - 1, 1);
      return;
    }
  }
}

void TweenState::Complete() {
  if (over_) return;
  if (!target.alive()) {
    Kill();
    return;
  }
  if (!begun_) {
    begun_ = true;
    driver_->Begin();
  }
  Finish();
}

void TweenState::Finish() {
  // An endless tween completed by hand ends on its end value.
  const int lastLoop = loops >= 0 ? std::max(loops, 1) - 1 : 0;
  driver_->Apply(LoopRunsForward(lastLoop) ? 1.0f : 0.0f);
  over_ = true;
  // Taken out first: the callback may start tweens, kill this one or complete it again.
  auto callback = std::exchange(onComplete, nullptr);
  if (callback) callback();
}

void TweenState::Kill() {
  over_ = true;
  onComplete = nullptr;
}

}  // namespace engine
