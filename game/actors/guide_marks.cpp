/*
 * Spreads copies of a mark over a segment, each in the middle of one of its equal parts.
 */
#include "game/actors/guide_marks.h"

#include <cmath>
#include <numbers>

#include "engine/content/instantiate.h"

namespace inkwall {

void PlaceGuideMarks(engine::Scene& scene, const engine::Template& mark, engine::Vec2 from, engine::Vec2 to,
                     float spacing, engine::Transform* parent) {
  const engine::Vec2 along = to - from;
  const float length = glm::length(along);
  if (spacing <= 0 || length < spacing) return;
  // Rounding down widens the gaps: length 2 at spacing 0.6 gives 3 marks, at 1/6, 1/2 and 5/6 of
  // the way.
  const int count = static_cast<int>(length / spacing);
  const float degrees = std::atan2(along.y, along.x) * 180 / std::numbers::pi_v<float>;
  for (int i = 0; i < count; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
    engine::Object& placed = engine::Instantiate(scene, mark, from + along * t, parent);
    placed.transform().SetRotation(degrees);
  }
}

}  // namespace inkwall
