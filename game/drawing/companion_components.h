// Registers the drawn-object companions (stroke removal, the pointer's pin on the dog,
// trigger areas, the following camera, teleports, the walking dog) with their fields.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterCompanionComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
