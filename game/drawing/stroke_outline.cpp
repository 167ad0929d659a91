/*
 * Stateless helpers that give a stroke point its cross-section angle, its width and the half-width
 * offset to one side.
 */
#include "game/drawing/stroke_outline.h"

#include <algorithm>
#include <cmath>

namespace inkwall {

float StrokeOutline::Angle(engine::Vec2 point, engine::Vec2 next) {
  // For a step to the right, atan2(0, -1) is pi and the sum 3pi/2, so the plus side lies below the
  // line.
  return std::atan2(point.y - next.y, point.x - next.x) + kQuarterTurn;
}

float StrokeOutline::Width(int index, int lastIndex, float widthStart, float widthEnd) {
  const float t = lastIndex > 0
                      ? std::clamp(static_cast<float>(index) / static_cast<float>(lastIndex), 0.0f, 1.0f)
                      : 0.0f;
  return widthStart + (widthEnd - widthStart) * t;
}

engine::Vec2 StrokeOutline::Offset(float angle, float width) {
  return engine::Vec2{std::cos(angle), std::sin(angle)} * (width / 2);
}

}  // namespace inkwall
