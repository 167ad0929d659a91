// Where the game's portrait picture sits in an output of any size: the largest 720:1280
// rectangle centred in it, with bars on the two sides (or above and below) that are left.
#pragma once

#include <SDL.h>

#include "engine/core/transform.h"
#include "engine/core/vec.h"

namespace engine {

class Letterbox {
 public:
  // The picture's rectangle in output pixels, y growing downward as SDL draws.
  static SDL_FRect Fit(int outputWidth, int outputHeight);

  explicit Letterbox(SDL_FRect view) : view_(view) {}
  const SDL_FRect& view() const { return view_; }

  // From Screen pixels (y upward, 0..Screen::Size()) to output pixels (y downward), and back.
  Vec2 FromScreen(Vec2 screen) const;
  Vec2 ToScreen(Vec2 output) const;
  // Output pixels per Screen pixel.
  float screenScale() const;
  // From the camera's viewport (0..1, y upward) to output pixels.
  Affine2 viewportToOutput() const { return {{view_.w, 0}, {0, -view_.h}, {view_.x, view_.y + view_.h}}; }
  Vec2 FromViewport(Vec2 viewport) const { return viewportToOutput().Apply(viewport); }

 private:
  SDL_FRect view_;
};

}  // namespace engine
