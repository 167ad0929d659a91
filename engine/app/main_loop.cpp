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
}

void MainLoop::Frame() {
  Scene& scene = run_.scene();
  scene.time.BeginFrame(window_ ? window_->FrameSeconds() : kHeadlessFrame);
  // Input: the window's events or the script, with presses and releases routed to the UI.
  // A window that only shows a scripted run still hears the player close it.
  run_.PollInput();
  if (window_ && !windowDrivesInput_) window_->PumpEvents(nullptr);
  Tick(scene);
  if (window_) {
    renderer_->Draw(scene);
    window_->Present();
    if (window_->closed()) quit_ = true;
  }
  if (screenshots_) screenshots_->TakeDue(scene);
}

void MainLoop::Run(double seconds) {
  // Counted in unscaled time, so that a run paused by the game (time scale 0) still ends;
  // the tolerance absorbs float frame times.
  while (!quit_ && (seconds <= 0 || run_.scene().time.unscaledTime + Time::kTolerance < seconds)) Frame();
}

}  // namespace engine
