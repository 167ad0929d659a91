// Drives a Vec2 property through a shake: at the start it draws a path of random offsets
// from the scene's seeded random source, then walks that path around the start value.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/vec.h"
#include "engine/tween/shake_def.h"
#include "engine/tween/tween_driver.h"

namespace engine {

class ShakeDriver : public TweenDriver {
 public:
  ShakeDriver(std::function<Vec2()> get, std::function<void(Vec2)> set, const ShakeDef& def, Random& random);

  void Begin() override;
  void Apply(float eased) override;

 private:
  std::function<Vec2()> get_;
  std::function<void(Vec2)> set_;
  ShakeDef def_;
  Random& random_;
  Vec2 start_{0, 0};
  // Offsets from the start; the first and the last are zero.
  std::vector<Vec2> path_;
};

}  // namespace engine
