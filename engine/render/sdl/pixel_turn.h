// The angle a texture is turned at for an angle asked: the nearest step that moves its
// corners by at most half a pixel, so that an object turning slowly is drawn again only
// when its pixels would change.
#pragma once

#include <cmath>
#include <numbers>

namespace engine {

inline double PixelTurn(double degrees, int width, int height) {
  const double radius = std::hypot(width, height) / 2;
  if (radius <= 1) return degrees;
  const double step = 0.5 / radius * 180 / std::numbers::pi;
  return std::round(degrees / step) * step;
}

}  // namespace engine
