/*
 * Lays one row of marks towards the teleport's exit at start, or nothing without a mark or an
 * exit.
 */
#include "game/actors/portal_link.h"

#include "game/actors/guide_marks.h"
#include "game/drawing/teleport.h"

namespace inkwall {

void PortalLink::Start() {
  const auto* teleport = GetComponent<Teleport>();
  if (!mark || !teleport || !teleport->endPos) return;
  const engine::Vec2 from = transform().position(), to = teleport->endPos->transform().position();
  const float length = glm::distance(from, to);
  // At the default clearance, 1.2 units or less leave no room; this also keeps a zero length out
  // of the division.
  if (length <= 2 * clearance) return;
  const engine::Vec2 way = (to - from) / length;
  PlaceGuideMarks(scene(), *mark, from + way * clearance, to - way * clearance, spacing,
                  transform().parent());
}

}  // namespace inkwall
