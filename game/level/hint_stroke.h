// A level's own solution: the stroke that wins it, as points in the level's coordinates.
// Level checks and the --hint option draw it; authors keep it true when they edit a level.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/vec.h"

namespace inkwall {

class HintStroke : public engine::Component {
 public:
  // The hint's line is laid over a honey band in a dark casing, each this much wider on
  // either side than the line, in the line's own units: the hint key's colour in the house's
  // outline, which reads on the pale sky as on the ground.
  static constexpr float kBandWidth = 0.035f, kCasingWidth = 0.065f;
  static constexpr engine::Color kBandColor{1.0f, 0.769f, 0.239f, 1.0f};
  static constexpr engine::Color kCasingColor{0.169f, 0.176f, 0.259f, 1.0f};

  std::vector<engine::Vec2> points;

  // Shows the points through the object's line renderer, when it has one, over its band and
  // casing: children "Band" and "Casing", each with a line of its own along the same points.
  void Awake() override;

  // The points where they lie in the world, wherever the level was placed and scaled.
  std::vector<engine::Vec2> WorldPoints() const { return WorldPointsOf(points); }
  // Other points of the level's own, as this hint would place them: a stroke tried as the
  // hint is drawn through exactly the points the hint would be.
  std::vector<engine::Vec2> WorldPointsOf(const std::vector<engine::Vec2>& levelPoints) const;
};

}  // namespace inkwall
