// The strokes the solver tries that lean on the level's own things rather than on a dog: a
// bridge from one block's corner to another's or to the ground (a lid over a pit, a door to a
// cave, a ramp off a ledge), a shield across the way from a hive to a dog, and a tray under a
// hive that keeps its bees in.
#pragma once

#include <vector>

#include "game/authoring/level_layout.h"
#include "game/authoring/stroke_families.h"

namespace inkwall {

// Every such stroke no longer than `ink` level units.
std::vector<CandidateStroke> TerrainStrokes(const LevelLayout& layout, float ink);

}  // namespace inkwall
