#include "game/audio/vibration.h"

#include <nlohmann/json.hpp>

#include "engine/core/trace.h"

namespace inkwall {

// This build has no vibrator service to reach, so the trace is the device: each request
// is recorded as it would be handed to the vibrator.

void Vibration::Vibrate(int64_t milliseconds) { engine::Trace::Emit("vibrate", {{"ms", milliseconds}}); }

void Vibration::Vibrate() { engine::Trace::Emit("vibrate"); }

void Vibration::Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
  engine::Trace::Emit("vibrate", {{"pattern", pattern}, {"repeat", repeat}});
}

bool Vibration::HasVibrator() { return true; }

void Vibration::Cancel() { engine::Trace::Emit("vibrate", {{"cancel", true}}); }

}  // namespace inkwall
