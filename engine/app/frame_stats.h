// What a windowed run measures of itself when asked (--frame-stats): how long each frame's
// own work took (input, the scene's frame, drawing; not the present nor the pacing sleep),
// what that work went to, how long presenting took, how many frames were shown a second,
// and when the first frame was shown after the program started.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FrameStats(Clock::time_point programStart) : programStart_(programStart) {}

  // What one frame's work went to, in the frame's order.
  struct Phases {
    Clock::duration physics{0};   // the fixed steps: every FixedUpdate and the physics world
    Clock::duration update{0};    // the input and the rest of the scene's frame
    Clock::duration drawList{0};  // reading the scene into the frame's draw list, with its textures
    Clock::duration blits{0};     // drawing what changed of the list
    Clock::duration present{0};   // zero when the frame showed nothing
  };
  // One frame's work (everything but the present and the pacing), what it went to, and
  // whether it showed.
  void Add(Clock::duration work, const Phases& phases, bool shown);

  // A phase over the frames: its mean, its 99th percentile and its longest, in ms.
  struct Spread {
    double meanMs = 0, p99Ms = 0, maxMs = 0;
  };
  struct Summary {
    int frames = 0, shown = 0;
    double seconds = 0;  // from the first frame's end to the last's
    double shownPerSecond = 0;
    double medianMs = 0, p99Ms = 0, maxMs = 0;     // of the frames' work
    double presentMedianMs = 0, presentMaxMs = 0;  // of the frames shown
    double firstShownMs = 0;                       // from the program's start to the first frame shown
    // Of every frame: the whole of its work and present, then each phase.
    Spread frame, physics, update, drawList, blits, present;
  };
  Summary Summarise() const;
  // One line: "frames: 600 in 10.0 s, 60.0 shown a second; work median 1.20 ms, 99th 3.10 ms,
  // max 9.80 ms; present median 2.10 ms, max 8.00 ms; first shown 420 ms after the start".
  static std::string Line(const Summary& summary);
  // One line: "phases (mean / 99th / max ms): frame 0.90 / 2.10 / 4.00, physics 0.10 / 0.30 /
  // 0.52, update ..., draw list ..., blits ..., present ...", the frame being its work and
  // its present.
  static std::string PhasesLine(const Summary& summary);

 private:
  Clock::time_point programStart_;
  Clock::time_point firstEnd_{}, lastEnd_{}, firstShown_{};
  std::vector<double> workMs_, presentMs_, frameMs_;
  std::vector<Phases> phases_;
  int shown_ = 0;
};

}  // namespace engine
