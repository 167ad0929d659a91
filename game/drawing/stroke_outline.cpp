#include "game/drawing/stroke_outline.h"

#include <algorithm>
#include <cmath>

namespace inkwall {

float StrokeOutline::Angle(engine::Vec2 point, engine::Vec2 next) {
  return std::atan2(point.y - next.y, point.x - next.x) + kQuarterTurn;
}

float StrokeOutline::Width(int index, int lastIndex, float widthStart, float widthEnd) {
  const float t = lastIndex > 0 ? std::clamp(static_cast<float>(index) / static_cast<float>(lastIndex), 0.0f, 1.0f)
                                : 0.0f;
  return widthStart + (widthEnd - widthStart) * t;
}

engine::Vec2 StrokeOutline::Offset(float angle, float width) {
  return engine::Vec2{std::cos(angle), std::sin(angle)} * (width / 2);
}

void StrokeOutline::FromAngles(const std::vector<engine::Vec2>& points, const std::vector<float>& angles,
                               float widthStart, float widthEnd, std::vector<engine::Vec2>& outline) {
  const int count = static_cast<int>(points.size());
  outline.resize(2 * points.size());
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 o = Offset(angles[i], Width(i, count - 1, widthStart, widthEnd));
    outline[count - 1 - i] = points[i] - o;
    outline[count + i] = points[i] + o;
  }
}

float StrokeOutline::BuildWhileDrawing(const std::vector<engine::Vec2>& points, float widthStart,
                                       float widthEnd, std::vector<engine::Vec2>& outline) {
  std::vector<float> angles(points.size());
  for (size_t i = 0; i < points.size(); ++i)
    angles[i] = Angle(points[i], i + 1 < points.size() ? points[i + 1] : points[i]);
  FromAngles(points, angles, widthStart, widthEnd, outline);
  return angles.empty() ? 0.0f : angles.back();
}

void StrokeOutline::BuildAtRelease(const std::vector<engine::Vec2>& samples, float widthStart, float widthEnd,
                                   float& lastAngle, std::vector<engine::Vec2>& outline) {
  std::vector<float> angles(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    if (i + 1 < samples.size()) lastAngle = Angle(samples[i], samples[i + 1]);
    angles[i] = lastAngle;
  }
  FromAngles(samples, angles, widthStart, widthEnd, outline);
}

}  // namespace inkwall
