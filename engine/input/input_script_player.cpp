/*
 * Keeps a cursor into a time-ordered event list and returns, as a view without copying, the run of
 * events due since the last call.
 */
#include "engine/input/input_script_player.h"

#include <utility>

#include "engine/core/time.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}

std::span<const InputEvent> InputScriptPlayer::Due(double now) {
  size_t first = next_;
  while (next_ < events_.size() && events_[next_].time <= now + Time::kTolerance) ++next_;
  return std::span<const InputEvent>(events_).subspan(first, next_ - first);
}

}  // namespace engine
