// What a windowed run measures of itself when asked (--frame-stats): how long each frame's
// own work took (input, the scene's frame, drawing; not the present nor the pacing sleep),
// how long presenting took, how many frames were shown a second, and when the first frame
// was shown after the program started.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameStats(Clock::time_point programStart) : programStart_(programStart) {}

  // One frame's work, its present (zero when it showed nothing), and whether it showed.
  void Add(Clock::duration work, Clock::duration present, bool shown);

  struct Summary {
    int frames = 0, shown = 0;
    double seconds = 0;  // from the first frame's end to the last's
    double shownPerSecond = 0;
    double medianMs = 0, p99Ms = 0, maxMs = 0;     // of the frames' work
    double presentMedianMs = 0, presentMaxMs = 0;  // of the frames shown
    double firstShownMs = 0;                       // from the program's start to the first frame shown
  };
  Summary Summarise() const;
  // One line: "frames: 600 in 10.0 s, 60.0 shown a second; work median 1.20 ms, 99th 3.10 ms,
  // max 9.80 ms; present median 2.10 ms, max 8.00 ms; first shown 420 ms after the start".
  static std::string Line(const Summary& summary);

 private:
  Clock::time_point programStart_;
  Clock::time_point firstEnd_{}, lastEnd_{}, firstShown_{};
  std::vector<double> workMs_, presentMs_;
  int shown_ = 0;
};

}  // namespace engine
