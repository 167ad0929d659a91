// The program's frame loop: the clock, input, the scene's frame, drawing and presenting,
// the screenshots due, then pacing, in that order, in one function. Headless runs take a
// fixed frame (1/60 s unless asked otherwise) as fast as they can; windowed runs the real
// time between frames, held to the display's refresh rate, and draw only frames that look
// different.
#pragma once

#include <memory>

#include "engine/app/frame_pacer.h"
#include "engine/app/frame_stats.h"
#include "engine/app/run_context.h"

namespace engine {

class SceneRenderer;
class Screenshots;
class SdlWindow;

class MainLoop {
 public:
  static constexpr double kHeadlessFrameRate = 60;

  // Without a window each frame is 1/`headlessFrameRate` s.
  explicit MainLoop(RunContext& run, double headlessFrameRate = kHeadlessFrameRate)
      : run_(run), headlessFrame_(static_cast<float>(1 / headlessFrameRate)) {}

  // Shows every frame in the window; its pointer and keys drive the game unless
  // `windowDrivesInput` is false (a script drives it, the window only shows it).
  void ShowIn(SdlWindow& window, SceneRenderer& renderer, bool windowDrivesInput);
  // Writes each picture when its time comes, at the end of that frame.
  void TakeScreenshots(Screenshots& screenshots) { screenshots_ = &screenshots; }
  // Adds each windowed frame's work to `stats`.
  void MeasureFrames(FrameStats& stats) { stats_ = &stats; }
  // While in the background the loop wakes this many display periods apart.
  static constexpr int kBackgroundPeriods = 6;

  // Runs frames until the run has ended (Ended). Not in the browser, which runs the frames
  // itself (HandFramesToBrowser).
  void Run(double seconds);
  void Frame();
  // Whether a run of `seconds` of unscaled game time (0: no limit) has ended: the time has
  // passed or the player closed the window.
  bool Ended(double seconds) const;
  bool quitting() const { return quit_; }

 private:
  RunContext& run_;
  float headlessFrame_;
  SdlWindow* window_ = nullptr;
  SceneRenderer* renderer_ = nullptr;
  bool windowDrivesInput_ = false;
  Screenshots* screenshots_ = nullptr;
  FrameStats* stats_ = nullptr;
  std::unique_ptr<FramePacer> pacer_;
  bool quit_ = false;
};

}  // namespace engine
