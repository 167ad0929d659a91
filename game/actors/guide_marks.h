// Lays a row of marks (dots, chevrons) along a segment of the world: the dotted guides that
// show the player where a prop goes. The marks only draw; they belong to the level.
#pragma once

#include "engine/content/template.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/core/vec.h"

namespace inkwall {

// Copies of `mark` under `parent`, evenly about `spacing` apart from `from` to `to` (world
// points) and none at the two ends, each turned to face along the segment. A segment shorter
// than `spacing` gets none.
void PlaceGuideMarks(engine::Scene& scene, const engine::Template& mark, engine::Vec2 from, engine::Vec2 to,
                     float spacing, engine::Transform* parent);

}  // namespace inkwall
