/*
 * Keeps the events in one list with a cursor, next_, that splits those handed out from those still
 * pending; Due moves the cursor on and Add merges only behind it.
 */
#include "engine/input/input_script_player.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/core/time.h"

namespace engine {

InputScriptPlayer::InputScriptPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}

std::span<const InputEvent> InputScriptPlayer::Due(double now) {
  size_t first = next_;
  while (next_ < events_.size() && events_[next_].time <= now + Time::kTolerance) ++next_;
  return std::span<const InputEvent>(events_).subspan(first, next_ - first);
}

void InputScriptPlayer::Add(const std::vector<InputEvent>& more) {
  // The handed-out events are copied first and unchanged, so next_ still marks the first pending
  // one. An added event whose time has already passed comes out at the next Due.
  std::vector<InputEvent> merged(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(next_));
  merged.reserve(events_.size() + more.size());
  std::merge(events_.begin() + static_cast<std::ptrdiff_t>(next_), events_.end(), more.begin(), more.end(),
             std::back_inserter(merged),
             [](const InputEvent& a, const InputEvent& b) { return a.time < b.time; });
  events_ = std::move(merged);
}

}  // namespace engine
