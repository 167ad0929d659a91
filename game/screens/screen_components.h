// The screens subsystem's components as scene content names them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterScreenComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
