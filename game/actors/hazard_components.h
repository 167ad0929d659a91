// Registers the hazards that hurt the dog besides the bees (spider, spike, bomb) with the
// fields content sets on them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterHazardComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
