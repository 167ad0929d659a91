#include "game/level/hint_stroke.h"

#include "engine/core/object.h"

namespace inkwall {

std::vector<engine::Vec2> HintStroke::WorldPoints() const {
  std::vector<engine::Vec2> world;
  world.reserve(points.size());
  for (const engine::Vec2& p : points) world.push_back(transform().TransformPoint(p));
  return world;
}

}  // namespace inkwall
