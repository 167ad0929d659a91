/*
 * Hands the hint's points to the line renderer in local coordinates, so the drawn line follows the
 * level's placement and scale, while WorldPointsOf applies the object's transform to each point
 * itself.
 */
#include "game/level/hint_stroke.h"

#include "engine/core/object.h"
#include "engine/render/line_renderer.h"

namespace inkwall {

void HintStroke::Awake() {
  if (auto* line = GetComponent<engine::LineRenderer>()) {
    line->useWorldSpace = false;
    line->SetPositions(points);
  }
}

std::vector<engine::Vec2> HintStroke::WorldPointsOf(const std::vector<engine::Vec2>& levelPoints) const {
  std::vector<engine::Vec2> world;
  world.reserve(levelPoints.size());
  for (const engine::Vec2& p : levelPoints) world.push_back(transform().TransformPoint(p));
  return world;
}

}  // namespace inkwall
