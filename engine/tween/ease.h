// Easing curves: how a tween's progress in time (0..1) maps to progress in value. Every
// curve starts at exactly 0 and ends at exactly 1, so a tween lands on its end value.
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InQuad,     // starts slow, speeds up
  OutQuad,    // starts fast, slows down: the default of every tween
  InOutQuad,  // slow at both ends
  OutBack,    // overshoots the end by about 10% and settles back
  // A fast ease-in that reaches the end at 3/4 of the time, then flashes once: it dips
  // halfway back towards the start and returns to the end at the last moment. On a fade
  // this reads as a quick blink once the colour has arrived.
  InFlash,
};

// The eased progress at time progress `t`; `t` outside 0..1 is clamped.
float Evaluate(Ease ease, float t);

}  // namespace engine
