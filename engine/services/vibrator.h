// The device's vibrator as the game reaches it: one vibration of a length, a pattern, and
// cancelling. Desktops and headless runs have none until the program installs a device
// (a rumbling game controller, say); until then every request is accepted and felt nowhere.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Vibrator {
 public:
  virtual ~Vibrator() = default;

  virtual void Vibrate(int64_t milliseconds) = 0;
  // Alternating off/on durations in milliseconds; `repeat` is the index to loop from, or -1.
  virtual void Vibrate(const std::vector<int64_t>& pattern, int32_t repeat) = 0;
  virtual void Cancel() = 0;

  // The vibrator the game uses: one that does nothing, until the program installs another;
  // nullptr puts that one back. Use returns the one installed before (nullptr for that one).
  static Vibrator& Current();
  static Vibrator* Use(Vibrator* vibrator);
};

}  // namespace engine
