// The dog's components as content names them: Player, PlayerTrigger and DogSkinSprite.
#pragma once

#include "engine/content/component_registry.h"

namespace inkwall {

void RegisterDogComponents(engine::ComponentRegistry& registry);

}  // namespace inkwall
