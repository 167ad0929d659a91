// What a level asks of the prefabs it places, against what they have: a hive sends each of
// its bees out through an exit point of its own, so a level may ask no hive for more bees
// than it has exit points (a hive the level lists twice sends its bees twice).
#pragma once

#include <vector>

#include "engine/content/content_error.h"

namespace engine {
class Template;
}  // namespace engine

namespace inkwall {

// Every demand of the level that its prefabs cannot meet, each naming the file, the place in
// it that asks (the level controller's field) and the prefab that falls short.
std::vector<engine::ContentError> DemandFaults(const engine::Template& level);

// Throws the first of DemandFaults.
void CheckLevelDemands(const engine::Template& level);

}  // namespace inkwall
