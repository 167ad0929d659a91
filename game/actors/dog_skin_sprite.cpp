/*
 * Maps the stored skin number to a picture through Player::LookOf, the rule the level's dog also
 * uses.
 */
#include "game/actors/dog_skin_sprite.h"

#include "engine/render/sprite_renderer.h"
#include "engine/store/prefs.h"
#include "game/actors/player.h"
#include "game/core/data.h"

namespace inkwall {

void DogSkinSprite::OnEnable() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  // LookOf returns 0 even for zero looks, so an empty list must stop here before it is indexed.
  if (!renderer || looks.empty()) return;
  renderer->sprite = looks[Player::LookOf(engine::Prefs::GetInt(Data::GAME_SKIN), looks.size())];
}

}  // namespace inkwall
