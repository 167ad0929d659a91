// The engine's components as content names them, with their fields: bodies, colliders
// and joints, renderers, the camera, UI elements and audio players.
#pragma once

#include "engine/content/component_registry.h"

namespace engine {

void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
