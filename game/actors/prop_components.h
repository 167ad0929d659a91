// Registers the moving props and effects (shuttling platforms and their tracks, dropping
// boxes, effects that remove themselves, the link from a portal to its exit) with the fields
// content sets on them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterPropComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
