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
}

void MainLoop::Frame() {
  using Clock = FramePacer::Clock;
  const Clock::time_point start = Clock::now();
  Scene& scene = run_.scene();
  scene.BeginFrame(window_ ? window_->FrameSeconds() : headlessFrame_);
  // Input: the window's events or the script, with presses and releases routed to the UI.
  // A window that only shows a scripted run still hears the player close it.
  run_.PollInput();
  if (window_ && !windowDrivesInput_) window_->PumpEvents(nullptr);
  Tick(scene);
  bool shown = false;
  Clock::duration presenting{0};
  if (window_) {
    // A window away in the background shows nothing; one whose picture would not change
    // keeps the one it shows.
    if (window_->TakeRedrawNeed()) renderer_->Invalidate();
    if (!window_->inBackground() && renderer_->DrawIfChanged(scene)) {
      const Clock::time_point drawn = Clock::now();
      window_->Present();
      presenting = Clock::now() - drawn;
      pacer_->Presented(presenting);
      shown = true;
    }
    if (window_->closed()) quit_ = true;
  }
  if (screenshots_) screenshots_->TakeDue(scene);
  if (window_) {
    if (stats_) stats_->Add(Clock::now() - start - presenting, presenting, shown);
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
