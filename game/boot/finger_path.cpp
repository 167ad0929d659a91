#include "game/boot/finger_path.h"

namespace inkwall {

std::vector<engine::Vec2> FingerPath(const std::vector<engine::Vec2>& corners) {
  // The hint is drawn a point a frame, like a finger: steps of about this length.
  constexpr float kStep = 0.12f;
  std::vector<engine::Vec2> path;
  for (size_t i = 0; i < corners.size(); ++i) {
    if (i > 0) {
      const engine::Vec2 from = corners[i - 1], to = corners[i];
      const int steps = static_cast<int>(glm::distance(from, to) / kStep);
      for (int k = 1; k < steps; ++k) path.push_back(from + (to - from) * (static_cast<float>(k) / steps));
    }
    path.push_back(corners[i]);
  }
  return path;
}

}  // namespace inkwall
