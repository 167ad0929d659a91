// Makes the device vibrate. It does not read the "vibrate_on" setting: each caller checks
// it first. Without a vibrator (desktop, headless) each request becomes a "vibrate" record.
#pragma once

#include <cstdint>
#include <vector>

namespace inkwall {

class Vibration {
 public:
  Vibration() = delete;

  // One vibration of this many milliseconds; the game always asks for 100.
  static void Vibrate(int64_t milliseconds);
  // One vibration of the device's own default length.
  static void Vibrate();
  // Alternating off/on durations in milliseconds; `repeat` is the index to loop from, or -1.
  static void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
  static bool HasVibrator();
  static void Cancel();
};

}  // namespace inkwall
