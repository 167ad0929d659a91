#include "game/boot/finger_path.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content/field_adapter.h"

namespace inkwall {
namespace {

// The hint is drawn a point a frame, like a finger: steps of about this length.
constexpr double kStep = 0.12;

// The whole steps of `step` between two corners, or 0 when there is no room for a point
// between them (nor for a length that is not a number).
double StepsBetween(engine::Vec2 from, engine::Vec2 to, double step) {
  const double steps = std::floor(static_cast<double>(glm::distance(from, to)) / step);
  return steps >= 2 ? steps : 0;
}

}  // namespace

double FingerPathPoints(const std::vector<engine::Vec2>& corners) {
  double points = static_cast<double>(corners.size());
  for (size_t i = 1; i < corners.size(); ++i)
    if (const double steps = StepsBetween(corners[i - 1], corners[i], kStep)) points += steps - 1;
  return points;
}

std::vector<engine::Vec2> FingerPath(const std::vector<engine::Vec2>& corners) {
  double step = kStep;
  if (FingerPathPoints(corners) > static_cast<double>(kMostFingerPoints)) {
    double length = 0;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    const size_t room = kMostFingerPoints > corners.size() ? kMostFingerPoints - corners.size() : 0;
    step = room > 0 ? length / static_cast<double>(room) : INFINITY;
  }
  std::vector<engine::Vec2> path;
  for (size_t i = 0; i < corners.size(); ++i) {
    if (i > 0) {
      const engine::Vec2 from = corners[i - 1], to = corners[i];
      const int steps = static_cast<int>(StepsBetween(from, to, step));
      for (int k = 1; k < steps; ++k) path.push_back(from + (to - from) * (static_cast<float>(k) / steps));
    }
    path.push_back(corners[i]);
  }
  return path;
}

void CheckHintPoints(const engine::ContentValue& points) {
  const double needed = FingerPathPoints(engine::FieldAdapter<std::vector<engine::Vec2>>::Load(points));
  if (needed > static_cast<double>(kMostFingerPoints))
    points.Fail(fmt::format("the hint is drawn along {:.0f} points: at most {} (one every {} units)", needed,
                            kMostFingerPoints, kStep));
}

}  // namespace inkwall
