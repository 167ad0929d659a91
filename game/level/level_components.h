// The level subsystem's components as content names them: the game manager of the game
// screen and the level controller at the root of every level template.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterLevelComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
