// The stroke the stroke-refresh benchmarks draw: a wave with 100 points a period, 0.01
// apart, so that its end has the same shape at 100 points as at 2,000.
#pragma once

#include <cmath>
#include <numbers>

#include "engine/core/vec.h"

inline engine::Vec2 WavyStrokePoint(int i) {
  return {0.01f * static_cast<float>(i),
          0.3f * std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(i) / 100)};
}
