// Game time of one scene: scaled frame time with its cap, the fixed step, and the clocks
// that routines and tweens read.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;
  // Clocks are running sums of float frame times, so they land a hair off round times;
  // whatever waits for a time counts it as come this close ahead of it (a 0.3 s wait at
  // 60 frames a second takes exactly 18 frames).
  static constexpr double kTolerance = 1e-6;

  float timeScale = 1.0f;
  float fixedDeltaTime = 0.02f;

  float deltaTime = 0;          // this frame's scaled time, capped
  float unscaledDeltaTime = 0;  // this frame's real time, capped
  double time = 0;              // scaled seconds since the scene started
  double unscaledTime = 0;
  double fixedTime = 0;
  int64_t frameCount = 0;
  bool inFixedStep = false;
  // The frame's own scaled time while a fixed step runs.
  float frameDeltaTime = 0;

  // Starts a frame that took `realSeconds` of real time.
  void BeginFrame(float realSeconds) {
    unscaledDeltaTime = realSeconds < kMaximumDeltaTime ? realSeconds : kMaximumDeltaTime;
    if (unscaledDeltaTime < 0) unscaledDeltaTime = 0;
    deltaTime = unscaledDeltaTime * timeScale;
    time += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;
  }
  // Inside a fixed step the frame time is the step; EndFixedStep gives the frame its own back.
  void BeginFixedStep() {
    inFixedStep = true;
    fixedTime += fixedDeltaTime;
    frameDeltaTime = deltaTime;
    deltaTime = fixedDeltaTime;
  }
  void EndFixedStep() {
    deltaTime = frameDeltaTime;
    inFixedStep = false;
  }
};

}  // namespace engine
