// Engine colours (0..1 floats) as SDL's 8-bit colours, clamped; and tinting by a factor.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/vec.h"

namespace engine {

// Rounded to the nearest step; adding a half and truncating is lround for these
// non-negative values, without a call into the maths library for every vertex.
inline Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

inline SDL_Color ToSdlColor(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// The colour with its red, green and blue times `factor`, alpha kept.
inline Color Darkened(const Color& c, float factor) {
  return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace engine
