// The progress subsystem's components as scene content names them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterProgressComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
