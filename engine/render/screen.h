// The screen the game draws on, in pixels: the window's drawable area once a window sets
// it, the reference portrait phone screen (720 × 1280) until then.
#pragma once

#include "engine/core/vec.h"

namespace engine {

class Screen {
 public:
  static constexpr int kReferenceWidth = 720;
  static constexpr int kReferenceHeight = 1280;

  static int Width();
  static int Height();
  static Vec2 Size();
  // Refuses (with a log line) a size that is not positive: every conversion divides by it.
  static void SetSize(int width, int height);
};

}  // namespace engine
