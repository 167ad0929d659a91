// The dog's components as level content names them: Player and PlayerTrigger.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterDogComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
