// The outline of a drawn stroke: a closed polygon around its points, each point widened
// across its cross-section angle, the width tapering linearly by point index.
#pragma once

#include <vector>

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

  // While drawing: q_0..q_m are the points; the newest point's angle is taken against a
  // copy of itself, so its cross-section is vertical. Returns the last angle computed.
  static float BuildWhileDrawing(const std::vector<engine::Vec2>& points, float widthStart,
                                 float widthEnd, std::vector<engine::Vec2>& outline);
  // At release: q_0..q_m are the samples (the release point excluded); every sample but
  // the last takes its angle from the next one, the last keeps the angle of the one before.
  // `lastAngle` is the angle left by the refresh before; it is updated as angles are made.
  static void BuildAtRelease(const std::vector<engine::Vec2>& samples, float widthStart, float widthEnd,
                             float& lastAngle, std::vector<engine::Vec2>& outline);

  // The outline from per-point angles: q_m - o_m, ..., q_0 - o_0, q_0 + o_0, ..., q_m + o_m.
  static void FromAngles(const std::vector<engine::Vec2>& points, const std::vector<float>& angles,
                         float widthStart, float widthEnd, std::vector<engine::Vec2>& outline);
};

}  // namespace inkwall
