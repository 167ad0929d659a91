// Keeps a windowed loop at the display's refresh rate: presenting waits for the display
// when the driver gives vsync; otherwise the pacer sleeps until the frame's deadline.
#pragma once

#include <chrono>
#include <deque>

namespace engine {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  // A refresh rate the display does not tell is taken as this.
  static constexpr int kDefaultHz = 60;
  // Presents that waited at least this share of a period tell that the driver has vsync.
  static constexpr double kVsyncShare = 0.5;
  // How many recent presents decide it.
  static constexpr size_t kPresentsJudged = 30;

  // `hz` at or below 0 means unknown.
  explicit FramePacer(int hz);

  Clock::duration period() const { return period_; }
  // Whether the recent presents waited for the display: then a frame that presented needs
  // no sleep of its own.
  bool vsyncSeen() const;

  // Tells how long this frame's present took.
  void Presented(Clock::duration took);
  // Ends a frame: sleeps until one period after the previous frame's deadline, unless the
  // frame presented and the display paced it already. A frame that overran its deadline
  // starts the schedule anew from now instead of hurrying the next ones. `periods` > 1
  // spaces frames wider (a window in the background).
  void EndFrame(bool presented, int periods = 1);

  // Sleeps until `deadline` on the monotonic clock, to within the kernel's timer slack.
  static void SleepUntil(Clock::time_point deadline);

 private:
  Clock::duration period_;
  Clock::time_point deadline_;
  std::deque<bool> waited_;  // of the recent presents, whether each waited for the display
  size_t waitedCount_ = 0;
};

}  // namespace engine
