#include "engine/app/frame_clock.h"

#include <cmath>

#include "engine/app/frame_pacer.h"

namespace engine {

// The period in a headless run's own arithmetic, so that a window's frame and a headless
// frame at that rate are the same number.
FrameClock::FrameClock(int hz) : period_(static_cast<float>(1.0 / (hz > 0 ? hz : FramePacer::kDefaultHz))) {}

float FrameClock::Count(float realSeconds) {
  const double periods = std::round(realSeconds / period_);
  if (periods < 1 || std::abs(realSeconds - periods * period_) > kSlack * period_) {
    carried_ = 0;
    return realSeconds;
  }
  // What the rounding owes either way, paid as a whole period once it reaches one.
  carried_ += realSeconds - periods * period_;
  double paid = std::trunc(carried_ / period_);
  if (periods + paid < 1) paid = 1 - periods;
  carried_ -= paid * period_;
  return static_cast<float>(periods + paid) * period_;
}

}  // namespace engine
