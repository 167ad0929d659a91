// Plays an input script against game time: each frame it hands out the events whose
// time has come, in script order and each exactly once.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/input/input_event.h"

namespace engine {

class InputScriptPlayer {
 public:
  // The events must be in non-decreasing time order, as InputScript produces them.
  explicit InputScriptPlayer(std::vector<InputEvent> events);

  // The events not yet handed out whose time is at or before `now` (give or take
  // Time::kTolerance); the view stays valid until the player is next changed.
  std::span<const InputEvent> Due(double now);
  // Plays `more` too (in non-decreasing time order), each at its time among the events not
  // yet handed out; at the same time, the events it already had come first.
  void Add(const std::vector<InputEvent>& more);
  bool finished() const { return next_ == events_.size(); }

 private:
  std::vector<InputEvent> events_;
  size_t next_ = 0;
};

}  // namespace engine
