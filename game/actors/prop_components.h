// Registers the moving props and effects (shuttling platforms, dropping boxes, effects that
// remove themselves) with the fields content sets on them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterPropComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
