#include "engine/tween/shake_driver.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

namespace engine {

ShakeDriver::ShakeDriver(std::function<Vec2()> get, std::function<void(Vec2)> set, const ShakeDef& def,
                         Random& random)
    : get_(std::move(get)), set_(std::move(set)), def_(def), random_(random) {}

void ShakeDriver::Begin() {
  start_ = get_();
  const int segments = std::max(2, static_cast<int>(std::lround(def_.vibrato * def_.duration)));
  const float randomness = std::clamp(def_.randomness, 0.0f, 180.0f);
  path_.assign(1, Vec2{0, 0});
  float angle = random_.Range(0.0f, 360.0f);
  for (int i = 1; i < segments; ++i) {
    if (i > 1) angle += 180 + random_.Range(-randomness, randomness);
    // With fadeOut the first offset has the full strength, the last one 1/(segments-1) of it.
    const float amplitude =
        def_.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(segments - 1) : 1;
    const Vec2 direction{std::cos(glm::radians(angle)), std::sin(glm::radians(angle))};
    path_.push_back(direction * def_.strength * amplitude);
  }
  path_.push_back(Vec2{0, 0});
}

void ShakeDriver::Apply(float eased) {
  const int segments = static_cast<int>(path_.size()) - 1;
  const float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(segments);
  const int index = static_cast<int>(along);
  // Both ends of the path are the start itself, unsnapped: a shake leaves no trace.
  if (along <= 0 || index >= segments) {
    set_(start_);
    return;
  }
  const float t = along - static_cast<float>(index);
  Vec2 value = start_ + path_[index] + (path_[index + 1] - path_[index]) * t;
  if (def_.snapping) value = {std::round(value.x), std::round(value.y)};
  set_(value);
}

}  // namespace engine
