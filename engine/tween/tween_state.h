// One running tween as its system keeps it: the target, the driver of the property and the
// clock (delay, loops, ease) that decides what the driver shows each frame. Callers hold it
// through a Tween handle.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/tween_driver.h"
#include "engine/tween/tween_target.h"

namespace engine {

class TweenState {
 public:
  TweenState(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration);

  TweenTarget target;
  Ease ease = Ease::OutQuad;
  // Loops in all; -1 loops forever.
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  // Scaled seconds before the tween starts (and reads its start value).
  double delay = 0;
  std::function<void()> onComplete;

  // Completed or killed: it will never touch its target again.
  bool over() const { return over_; }

  // Runs `seconds` of scaled time; finishing runs the completion callback.
  void Advance(float seconds);
  // Jumps to the value the tween ends on and runs the completion callback.
  void Complete();
  // Stops where it is, without the completion callback.
  void Kill();

 private:
  bool LoopRunsForward(int loop) const;
  void Show(int loop, float progress);
  void Finish();

  std::unique_ptr<TweenDriver> driver_;
  double duration_;
  double elapsed_ = 0;  // within the current loop
  int loopsDone_ = 0;
  bool begun_ = false;
  bool over_ = false;
};

}  // namespace engine
