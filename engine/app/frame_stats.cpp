/*
 * Gathers frame timings during a run and condenses them into one printed line. Add reads the clock
 * itself, so it belongs at the end of each frame. Summarise sorts copies, which leaves the samples
 * in frame order and lets more frames be added afterwards.
 */
#include "engine/app/frame_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which `share` of the sorted values lie (nearest rank).
double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  // For 10 values, a share of 0.5 gives rank 5, at index 4, and 0.99 gives 9.9 rounded up to rank
  // 10, the largest. The clamp keeps a share of 0 on the first value.
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void FrameStats::Add(Clock::duration work, Clock::duration present, bool shown) {
  const Clock::time_point now = Clock::now();
  if (workMs_.empty()) firstEnd_ = now;
  lastEnd_ = now;
  workMs_.push_back(Milliseconds(work));
  if (!shown) return;
  presentMs_.push_back(Milliseconds(present));
  // Compares the count from before this frame, so only the first shown frame sets the time.
  if (shown_++ == 0) firstShown_ = now;
}

FrameStats::Summary FrameStats::Summarise() const {
  Summary s;
  s.frames = static_cast<int>(workMs_.size());
  s.shown = shown_;
  // With a single frame both ends are equal, so the seconds and the rate stay 0. When 601 frames
  // are all shown over 10 s, the rate is 600 / 10 = 60.
  s.seconds = std::chrono::duration<double>(lastEnd_ - firstEnd_).count();
  // The first frame's end starts the clock, so it is not counted among those shown in it.
  if (s.seconds > 0) s.shownPerSecond = (shown_ - 1) / s.seconds;
  std::vector<double> sorted = workMs_;
  std::sort(sorted.begin(), sorted.end());
  s.medianMs = Percentile(sorted, 0.5);
  s.p99Ms = Percentile(sorted, 0.99);
  s.maxMs = sorted.empty() ? 0 : sorted.back();
  std::vector<double> presents = presentMs_;
  std::sort(presents.begin(), presents.end());
  s.presentMedianMs = Percentile(presents, 0.5);
  s.presentMaxMs = presents.empty() ? 0 : presents.back();
  if (shown_ > 0) s.firstShownMs = Milliseconds(firstShown_ - programStart_);
  return s;
}

std::string FrameStats::Line(const Summary& s) {
  return fmt::format(
      "frames: {} in {:.1f} s, {:.1f} shown a second; work median {:.2f} ms, 99th {:.2f} ms, max {:.2f} ms; "
      "present median {:.2f} ms, max {:.2f} ms; first shown {:.0f} ms after the start",
      s.frames, s.seconds, s.shownPerSecond, s.medianMs, s.p99Ms, s.maxMs, s.presentMedianMs, s.presentMaxMs,
      s.firstShownMs);
}

}  // namespace engine
