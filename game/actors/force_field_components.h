// Registers the force fields and barriers (black hole, fan, ice, no-draw zone) with the
// fields content sets on them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterForceFieldComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
