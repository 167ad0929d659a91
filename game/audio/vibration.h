// Makes the device vibrate through the vibrator the program installed (a rumbling game
// controller on a desktop), and records each request as a "vibrate" trace record, also
// where nothing can vibrate. It does not read the "vibrate_on" setting: each caller does.
#pragma once

#include <cstdint>
#include <vector>

namespace inkwall {

class Vibration {
 public:
  // The length of a vibration asked for without one.
  static constexpr int64_t kDefaultMilliseconds = 400;

  Vibration() = delete;

  // One vibration of this many milliseconds; the game always asks for 100.
  static void Vibrate(int64_t milliseconds);
  // One vibration of the default length.
  static void Vibrate();
  // Alternating off/on durations in milliseconds; `repeat` is the index to loop from, or -1.
  static void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat);
  static bool HasVibrator();
  static void Cancel();
};

}  // namespace inkwall
