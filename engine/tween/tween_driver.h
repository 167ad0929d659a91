// The property side of a tween: reads where the animated value starts and sets it for an
// eased progress. The tween's clock (delay, loops, completion) lives in TweenState.
#pragma once

namespace engine {

class TweenDriver {
 public:
  virtual ~TweenDriver() = default;
  // Called once, when the tween starts after its delay: reads the start value.
  virtual void Begin() = 0;
  // Sets the value for an eased progress: exactly the start at 0, exactly the end at 1;
  // curves that overshoot pass values outside 0..1.
  virtual void Apply(float eased) = 0;
};

}  // namespace engine
