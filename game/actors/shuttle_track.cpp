/*
 * Works out once, at start, the stretch a shuttling platform covers, its edges included, then lays
 * dots along it and a stop at both ends. It takes the platform's current position as the near end,
 * so it must run before the platform moves.
 */
#include "game/actors/shuttle_track.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/instantiate.h"
#include "engine/physics/box_collider2d.h"
#include "game/actors/guide_marks.h"
#include "game/actors/shuttle.h"

namespace inkwall {

void ShuttleTrack::Start() {
  const auto* shuttle = GetComponent<Shuttle>();
  if (!shuttle) return;
  const bool alongX = dynamic_cast<const MoveX*>(shuttle) != nullptr;
  const engine::Vec2 at = transform().position();
  const float from = alongX ? at.x : at.y;
  // The platform reaches half its length past where its middle goes.
  float reach = 0;
  if (const auto* box = GetComponent<engine::BoxCollider2D>()) {
    // A mirrored platform has a negative scale; abs keeps the reach positive.
    const engine::Vec2 size = box->size() * glm::abs(transform().lossyScale());
    reach = (alongX ? size.x : size.y) / 2;
  }
  // The far end may lie on either side: from 2 to -3 with reach 1 gives -4 to 3.
  const float low = std::min(from, shuttle->endValue) - reach,
              high = std::max(from, shuttle->endValue) + reach;
  const auto point = [&](float c) { return alongX ? engine::Vec2{c, at.y} : engine::Vec2{at.x, c}; };
  engine::Transform* level = transform().parent();
  if (dot) PlaceGuideMarks(scene(), *dot, point(low), point(high), spacing, level);
  if (end)
    for (const float c : {low, high})
      engine::Instantiate(scene(), *end, point(c), level).transform().SetRotation(alongX ? 0 : 90);
}

}  // namespace inkwall
