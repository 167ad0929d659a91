// A caller's handle on a running tween, made by a TweenSystem. It reads as inactive once the
// tween completed or was killed (or its target went), and every call on it is then a no-op.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"
#include "engine/tween/loop_type.h"

namespace engine {

class TweenState;

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  bool active() const;

  // Settings return the handle so that they chain; set them in the frame the tween is made.
  Tween& SetEase(Ease ease);
  // `loops` in all (0 counts as 1); -1 loops until killed. Restart or yo-yo between loops.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Scaled seconds before it starts; it reads its start value when the delay is over.
  Tween& SetDelay(float seconds);
  // Runs once, after the last loop (or on Complete), never on Kill. It may start tweens.
  Tween& OnComplete(std::function<void()> callback);

  // Stops the tween where it is, without its completion callback.
  void Kill();
  // Jumps to the value it would end on and runs its completion callback.
  void Complete();

 private:
  std::shared_ptr<TweenState> Live() const;

  std::weak_ptr<TweenState> state_;
};

}  // namespace engine
