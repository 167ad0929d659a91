// A level's own solution: the stroke that wins it, as points in the level's coordinates.
// Level checks and the --hint option draw it; authors keep it true when they edit a level.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace inkwall {

class HintStroke : public engine::Component {
 public:
  std::vector<engine::Vec2> points;

  // Shows the points through the object's line renderer, when it has one.
  void Awake() override;

  // The points where they lie in the world, wherever the level was placed and scaled.
  std::vector<engine::Vec2> WorldPoints() const { return WorldPointsOf(points); }
  // Other points of the level's own, as this hint would place them: a stroke tried as the
  // hint is drawn through exactly the points the hint would be.
  std::vector<engine::Vec2> WorldPointsOf(const std::vector<engine::Vec2>& levelPoints) const;
};

}  // namespace inkwall
