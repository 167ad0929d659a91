// The geometry of a drawn stroke's outline: each point is widened across its cross-section
// angle, the width tapering linearly by point index (StrokeBand keeps the result).
#pragma once

#include "engine/core/vec.h"

namespace inkwall {

class StrokeOutline {
 public:
  static constexpr float kQuarterTurn = 1.5707964f;  // pi/2 in single precision

  // The cross-section angle at q_i: the direction from q_(i+1) back to q_i, turned a
  // quarter turn counter-clockwise, in single precision. Equal points give exactly pi/2.
  static float Angle(engine::Vec2 point, engine::Vec2 next);
  // The width at index i of a stroke whose last index is m (t = i/m clamped; 0 for m 0).
  static float Width(int index, int lastIndex, float widthStart, float widthEnd);
  // The offset o_i = (cos a, sin a) * w / 2.
  static engine::Vec2 Offset(float angle, float width);
};

}  // namespace inkwall
