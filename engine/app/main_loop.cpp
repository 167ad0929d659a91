#include "engine/app/main_loop.h"

namespace engine {

void MainLoop::Frame() {
  const float real = hooks_.frameClock ? hooks_.frameClock() : kHeadlessFrame;
  scene_.BeginFrame(real);
  if (hooks_.pollInput) hooks_.pollInput(scene_);
  scene_.Tick();
  if (hooks_.render && !hooks_.render(scene_)) quit_ = true;
}

void MainLoop::Run(double seconds) {
  // Counted in unscaled time, so that a run paused by the game (time scale 0) still ends;
  // the tolerance absorbs float frame times.
  while (!quit_ && (seconds <= 0 || scene_.time.unscaledTime + Time::kTolerance < seconds)) Frame();
}

}  // namespace engine
