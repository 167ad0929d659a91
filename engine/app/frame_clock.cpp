#include "engine/app/frame_clock.h"

#include <algorithm>
#include <cmath>

#include "engine/app/frame_pacer.h"

namespace engine {

FrameClock::FrameClock(int hz) : period_(static_cast<float>(1.0 / (hz > 0 ? hz : FramePacer::kDefaultHz))) {}

int FrameClock::Frames(float realSeconds) {
  const double owed = carried_ + realSeconds;
  const long nearest = std::lround(owed / period_);
  // A stall's excess is forgotten, not caught up later.
  if (nearest > kMostFrames) {
    carried_ = 0;
    return kMostFrames;
  }
  // A frame early by more than half a period runs none: the next one runs its share.
  const int frames = static_cast<int>(std::max(0L, nearest));
  carried_ = owed - frames * static_cast<double>(period_);
  return frames;
}

}  // namespace engine
