#include "engine/app/main_loop.h"

#include "engine/app/frame.h"
#include "engine/app/screenshots.h"
#include "engine/app/sdl_window.h"
#include "engine/render/sdl/scene_renderer.h"

namespace engine {

void MainLoop::ShowIn(SdlWindow& window, SceneRenderer& renderer, bool windowDrivesInput) {
  window_ = &window;
  renderer_ = &renderer;
  windowDrivesInput_ = windowDrivesInput;
  if (windowDrivesInput) run_.SetInputSource(window);
  pacer_ = std::make_unique<FramePacer>(window.refreshRate());
  clock_ = FrameClock(window.refreshRate());
}

void MainLoop::Frame() {
  using Clock = FramePacer::Clock;
  const Clock::time_point start = Clock::now();
  Scene& scene = run_.scene();
  // A window runs the game frames that its real time made, each one display period long as
  // a headless run's are, then draws once; in the background, one frame of the real time.
  const float seconds = window_ ? window_->FrameSeconds() : headlessFrame_;
  const bool counted = window_ && !window_->inBackground();
  const int frames = counted ? clock_.Frames(seconds) : 1;
  FrameStats::Phases phases;
  for (int frame = 0; frame < frames; ++frame) {
    const Clock::time_point began = Clock::now();
    scene.BeginFrame(counted ? clock_.period() : seconds);
    // Input: the window's events or the script, with presses and releases routed to the UI.
    // A window that only shows a scripted run still hears the player close it.
    run_.PollInput();
    if (window_ && !windowDrivesInput_) window_->PumpEvents(nullptr);
    const TickTimes ticked = Tick(scene);
    phases.physics += ticked.physics;
    phases.update += Clock::now() - began - ticked.physics;
    // A level built between frames starts on an ordinary frame, not on the time its build
    // took; the frames still owed are no time of play either.
    if (window_ && scene.workedBetweenFrames()) {
      window_->StartClockAnew();
      break;
    }
  }
  bool shown = false;
  if (window_) {
    // A window away in the background shows nothing; one whose picture would not change
    // keeps the one it shows, and one that changed in places presents those places.
    if (window_->TakeRedrawNeed()) renderer_->Invalidate();
    if (!window_->inBackground()) {
      const std::vector<SDL_Rect>& changed = renderer_->DrawChanges(scene);
      phases.drawList = renderer_->lastWork().listing;
      phases.blits = renderer_->lastWork().drawing;
      if (!changed.empty()) {
        const Clock::time_point drawn = Clock::now();
        window_->Present(changed);
        phases.present = Clock::now() - drawn;
        pacer_->Presented(phases.present);
        shown = true;
      }
    }
    if (window_->closed()) quit_ = true;
  }
  if (screenshots_) screenshots_->TakeDue(scene);
  if (window_) {
    if (stats_) stats_->Add(Clock::now() - start - phases.present, phases, shown);
    pacer_->EndFrame(shown, window_->inBackground() ? kBackgroundPeriods : 1);
  }
}

void MainLoop::Run(double seconds) {
  while (!Ended(seconds)) Frame();
}

bool MainLoop::Ended(double seconds) const {
  // Counted in unscaled time, so that a run paused by the game (time scale 0) still ends;
  // the tolerance absorbs float frame times.
  return quit_ || (seconds > 0 && run_.scene().time.unscaledTime + Time::kTolerance >= seconds);
}

}  // namespace engine
