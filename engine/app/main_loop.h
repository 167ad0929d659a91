// The program's frame loop: advance the clock, read input, tick the scene, draw; headless
// runs use a fixed 1/60 s frame, windowed runs the real time between frames.
#pragma once

#include <functional>

#include "engine/core/scene.h"

namespace engine {

class MainLoop {
 public:
  static constexpr float kHeadlessFrame = 1.0f / 60.0f;

  struct Hooks {
    // Real seconds since the previous frame; empty: a fixed 1/60 s (headless).
    std::function<float()> frameClock;
    // Reads input for the frame just begun (game time is already advanced).
    std::function<void(Scene&)> pollInput;
    // Draws the frame; returns false when the player closed the window.
    std::function<bool(Scene&)> render;
  };

  MainLoop(Scene& scene, Hooks hooks) : scene_(scene), hooks_(std::move(hooks)) {}

  // Runs frames until `seconds` of unscaled game time have passed (0: no limit) or Quit is called.
  void Run(double seconds);
  // One frame in the engine's order.
  void Frame();
  void Quit() { quit_ = true; }
  bool quitting() const { return quit_; }

 private:
  Scene& scene_;
  Hooks hooks_;
  bool quit_ = false;
};

}  // namespace engine
