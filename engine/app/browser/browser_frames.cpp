#include "engine/app/browser/browser_frames.h"

#include <emscripten/emscripten.h>

#include <cstdio>
#include <exception>
#include <memory>

#include "engine/app/main_loop.h"

namespace engine {
namespace {

struct BrowserRun {
  MainLoop* loop;
  double seconds;
  std::function<void()> atTheEnd;
};

// Stops the frames, lets the run go, and ends the program with `status`.
void End(BrowserRun* run, int status) {
  emscripten_cancel_main_loop();
  std::unique_ptr<BrowserRun> ended(run);
  if (status == 0) ended->atTheEnd();
  ended.reset();
  std::fflush(stdout);
  std::fflush(stderr);
  emscripten_force_exit(status);
}

void OneFrame(void* state) {
  auto* run = static_cast<BrowserRun*>(state);
  try {
    if (run->loop->Ended(run->seconds)) {
      End(run, 0);
      return;
    }
    run->loop->Frame();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "inkwall: %s\n", e.what());
    End(run, 1);
  }
}

}  // namespace

void HandFramesToBrowser(MainLoop& loop, double seconds, std::function<void()> atTheEnd) {
  // Frame rate 0: the browser's own, one frame each time it paints.
  emscripten_set_main_loop_arg(&OneFrame, new BrowserRun{&loop, seconds, std::move(atTheEnd)}, 0, false);
}

}  // namespace engine
