/*
 * Collects the timings of each frame and reduces them to a few figures when asked. Add only
 * appends to growing vectors, so a frame pays little for being measured; Summarise sorts copies,
 * so it leaves what was collected as it was. Line and PhasesLine turn a finished Summary into text
 * and measure nothing themselves.
 */
#include "engine/app/frame_stats.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// The value below which `share` of the sorted values lie (nearest rank).
double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  // With 10 values, a share of 0.99 gives ceil(9.9) = 10, the largest, and 0.5 gives rank 5, the
  // lower of the two middle ones. Ranks count from 1, hence the clamp and the step back to an
  // index.
  const auto rank = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size())));
  return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
}

// Takes its own copy because it sorts; no values give a spread of zeros.
FrameStats::Spread SpreadOf(std::vector<double> ms) {
  if (ms.empty()) return {};
  std::sort(ms.begin(), ms.end());
  return {std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size()), Percentile(ms, 0.99),
          ms.back()};
}

}  // namespace

void FrameStats::Add(Clock::duration work, const Phases& phases, bool shown) {
  const Clock::time_point now = Clock::now();
  if (workMs_.empty()) firstEnd_ = now;
  lastEnd_ = now;
  workMs_.push_back(Milliseconds(work));
  frameMs_.push_back(Milliseconds(work + phases.present));
  phases_.push_back(phases);
  // Frames that showed nothing stay out of presentMs_, but their present time still goes into
  // phases_, so the two sets of present figures in a summary can differ.
  if (!shown) return;
  presentMs_.push_back(Milliseconds(phases.present));
  if (shown_++ == 0) firstShown_ = now;
}

FrameStats::Summary FrameStats::Summarise() const {
  Summary s;
  s.frames = static_cast<int>(workMs_.size());
  s.shown = shown_;
  // With no frames, or just one, both ends are equal and this is 0, which also guards the division
  // below.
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
  // Gathers one field of Phases, picked by the member pointer, over every frame.
  const auto phase = [&](Clock::duration Phases::*part) {
    std::vector<double> ms;
    ms.reserve(phases_.size());
    for (const Phases& p : phases_) ms.push_back(Milliseconds(p.*part));
    return SpreadOf(std::move(ms));
  };
  s.frame = SpreadOf(frameMs_);
  s.physics = phase(&Phases::physics);
  s.update = phase(&Phases::update);
  s.drawList = phase(&Phases::drawList);
  s.blits = phase(&Phases::blits);
  s.present = phase(&Phases::present);
  return s;
}

std::string FrameStats::Line(const Summary& s) {
  return fmt::format(
      "frames: {} in {:.1f} s, {:.1f} shown a second; work median {:.2f} ms, 99th {:.2f} ms, max {:.2f} ms; "
      "present median {:.2f} ms, max {:.2f} ms; first shown {:.0f} ms after the start",
      s.frames, s.seconds, s.shownPerSecond, s.medianMs, s.p99Ms, s.maxMs, s.presentMedianMs, s.presentMaxMs,
      s.firstShownMs);
}

std::string FrameStats::PhasesLine(const Summary& s) {
  const auto spread = [](const Spread& p) {
    return fmt::format("{:.2f} / {:.2f} / {:.2f}", p.meanMs, p.p99Ms, p.maxMs);
  };
  return fmt::format(
      "phases (mean / 99th / max ms): frame {}, physics {}, update {}, draw list {}, blits {}, present {}",
      spread(s.frame), spread(s.physics), spread(s.update), spread(s.drawList), spread(s.blits),
      spread(s.present));
}

}  // namespace engine
