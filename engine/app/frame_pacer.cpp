#include "engine/app/frame_pacer.h"

#include <time.h>

#include <cerrno>

namespace engine {

FramePacer::FramePacer(int hz)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (hz > 0 ? hz : kDefaultHz)))),
      deadline_(Clock::now()) {}

bool FramePacer::vsyncSeen() const {
  return waited_.size() >= kPresentsJudged / 2 && waitedCount_ * 2 > waited_.size();
}

void FramePacer::Presented(Clock::duration took) {
  const bool waited = took >= std::chrono::duration_cast<Clock::duration>(period_ * kVsyncShare);
  waited_.push_back(waited);
  waitedCount_ += waited;
  if (waited_.size() > kPresentsJudged) {
    waitedCount_ -= waited_.front();
    waited_.pop_front();
  }
}

void FramePacer::EndFrame(bool presented, int periods) {
  const Clock::time_point now = Clock::now();
  if (presented && vsyncSeen()) {
    deadline_ = now;
    return;
  }
  deadline_ += period_ * (periods > 1 ? periods : 1);
  if (deadline_ <= now) {
    deadline_ = now;
    return;
  }
  SleepUntil(deadline_);
}

void FramePacer::SleepUntil(Clock::time_point deadline) {
  // steady_clock is CLOCK_MONOTONIC here: an absolute sleep does not drift with the time
  // it takes to compute how long to sleep, and resumes after a signal without adding up.
  const auto since =
      std::chrono::duration_cast<std::chrono::nanoseconds>(deadline.time_since_epoch()).count();
  const timespec at{static_cast<time_t>(since / 1'000'000'000), static_cast<long>(since % 1'000'000'000)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
}

}  // namespace engine
