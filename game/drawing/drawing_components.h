// The drawing subsystem's components as level content names them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterDrawingComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
