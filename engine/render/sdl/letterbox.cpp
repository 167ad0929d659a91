/*
 * Fits the reference-shaped picture into an output and converts points through the 0..1 viewport,
 * turning y around on the way.
 */
#include "engine/render/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

#include "engine/render/screen.h"

namespace engine {

SDL_FRect Letterbox::Fit(int outputWidth, int outputHeight) {
  const float w = static_cast<float>(std::max(outputWidth, 0));
  const float h = static_cast<float>(std::max(outputHeight, 0));
  // An output of 1920 x 1080 gives 1080 * 0.5625 = 607.5, rounded to a width of 608, with the left
  // edge at 656.
  const float aspect = static_cast<float>(Screen::kReferenceWidth) / Screen::kReferenceHeight;
  // Whole pixels, so that the picture's edges are sharp.
  const float viewW = std::round(std::min(w, h * aspect));
  const float viewH = std::round(std::min(h, w / aspect));
  return {std::floor((w - viewW) / 2), std::floor((h - viewH) / 2), viewW, viewH};
}

Vec2 Letterbox::FromScreen(Vec2 screen) const { return FromViewport(screen / Screen::Size()); }

Vec2 Letterbox::ToScreen(Vec2 output) const {
  // An empty picture has no inverse; returning the origin avoids dividing by zero.
  if (view_.w <= 0 || view_.h <= 0) return {0, 0};
  const Vec2 viewport{(output.x - view_.x) / view_.w, 1 - (output.y - view_.y) / view_.h};
  return viewport * Screen::Size();
}

float Letterbox::screenScale() const { return view_.h / static_cast<float>(Screen::Height()); }

}  // namespace engine
