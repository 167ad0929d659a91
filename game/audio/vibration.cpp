#include "game/audio/vibration.h"

#include <nlohmann/json.hpp>

#include "engine/core/trace.h"
#include "engine/services/vibrator.h"

namespace inkwall {

void Vibration::Vibrate(int64_t milliseconds) {
  engine::Trace::Emit("vibrate", {{"ms", milliseconds}});
  engine::Vibrator::Current().Vibrate(milliseconds);
}

void Vibration::Vibrate() {
  engine::Trace::Emit("vibrate");
  engine::Vibrator::Current().Vibrate(kDefaultMilliseconds);
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  engine::Trace::Emit("vibrate", {{"pattern", pattern}, {"repeat", repeat}});
  engine::Vibrator::Current().Vibrate(pattern, repeat);
}

// The game treats every device as one that can vibrate; one without a vibrator ignores it.
bool Vibration::HasVibrator() { return true; }

void Vibration::Cancel() {
  engine::Trace::Emit("vibrate", {{"cancel", true}});
  engine::Vibrator::Current().Cancel();
}

}  // namespace inkwall
