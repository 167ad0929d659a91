// The hive and bee components as level content names them.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterBeeComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
