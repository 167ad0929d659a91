// The part of the world a game may place things in: positions, sizes and scales from outside
// (content, strokes, input scripts) are refused beyond it, and physics is handed nothing
// beyond it. Hundreds of views across, and near enough to the origin that floats still
// resolve a millimetre.
#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/core/vec.h"

namespace engine {

struct WorldBox {
  // Units either side of the origin, on each axis.
  static constexpr float kHalfSize = 10'000;

  // False for values beyond the box and for values that are not numbers.
  static bool Contains(double value) { return value >= -kHalfSize && value <= kHalfSize; }
  static bool Contains(Vec2 point) { return Contains(point.x) && Contains(point.y); }

  // The nearest value in the box; a value that is not a number becomes 0.
  static float Clamp(float value) {
    return Contains(value) ? value : value > 0 ? kHalfSize : value < 0 ? -kHalfSize : 0;
  }
  static Vec2 Clamp(Vec2 point) { return {Clamp(point.x), Clamp(point.y)}; }

  // For messages: "between -10000 and 10000".
  static std::string Range() { return fmt::format("between {} and {}", -kHalfSize, kHalfSize); }
};

}  // namespace engine
