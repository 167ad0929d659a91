// The sprites the game can show and the sizes it draws them at, found in what it has
// loaded: the game screen as built, every level at the scale a level is played at, and
// every other template both there and at its own scale. A window's renderer rasterises
// them ahead, so that no frame of play waits for a sprite.
#pragma once

#include <vector>

#include "engine/render/sdl/sprite_survey.h"
#include "game/boot/game_content.h"

namespace engine {
class Scene;
}

namespace inkwall {

// `scene` holds the built game screen (its camera, its level root).
std::vector<engine::SpriteUse> GameSpriteUses(const GameContent& content, const engine::Scene& scene);

}  // namespace inkwall
