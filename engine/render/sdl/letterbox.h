// Where the game's portrait picture sits in an output of any size: the largest 720:1280
// rectangle centred in it, with bars on the two sides (or above and below) that are left.
#pragma once

#include "engine/core/transform.h"
#include "engine/core/vec.h"

namespace engine {

// A rectangle of output pixels, y growing downward as SDL draws.
struct PixelRect {
  float x = 0, y = 0, w = 0, h = 0;
};

class Letterbox {
 public:
  static PixelRect Fit(int outputWidth, int outputHeight);

  explicit Letterbox(PixelRect view) : view_(view) {}
  const PixelRect& view() const { return view_; }

  // From Screen pixels (y upward, 0..Screen::Size()) to output pixels (y downward), and back.
  Vec2 FromScreen(Vec2 screen) const;
  Vec2 ToScreen(Vec2 output) const;
  // Output pixels per Screen pixel.
  float screenScale() const;
  // From the camera's viewport (0..1, y upward) to output pixels.
  Affine2 viewportToOutput() const { return {{view_.w, 0}, {0, -view_.h}, {view_.x, view_.y + view_.h}}; }
  Vec2 FromViewport(Vec2 viewport) const { return viewportToOutput().Apply(viewport); }

 private:
  PixelRect view_;
};

}  // namespace engine
