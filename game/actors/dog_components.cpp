/*
 * Binds string names to the members of the dog's three component types. The strings are what
 * content refers to, so a C++ member can be renamed freely while its string has to stay in step
 * with content.
 */
#include "game/actors/dog_components.h"

#include "engine/registry/engine_fields.h"
#include "game/actors/dog_skin_sprite.h"
#include "game/actors/player.h"
#include "game/actors/player_trigger.h"
#include "game/core/level_context.h"

namespace inkwall {

void RegisterDogComponents(engine::ComponentRegistry& registry) {
  // The animation names are not marked required: Player initializes them to "idle", "cry_1" and
  // "cry_2".
  registry.Add<Player>("Player")
      .Field("lvController", &Player::lvController)
      .Required()
      .Field("randomTarget", &Player::randomTarget)
      .Required()
      .Field("skins", &Player::skins)
      .Required()
      .Field("ANIM_IDLE", &Player::ANIM_IDLE)
      .Field("ANIM_CRY_1", &Player::ANIM_CRY_1)
      .Field("ANIM_CRY_2", &Player::ANIM_CRY_2);
  registry.Add<DogSkinSprite>("DogSkinSprite").Field("looks", &DogSkinSprite::looks).Required();
  registry.Add<PlayerTrigger>("PlayerTrigger")
      .Field("levelCtl", &PlayerTrigger::levelCtl)
      .Field("isHit", &PlayerTrigger::isHit)
      .Field("hitDrawingSound", &PlayerTrigger::hitDrawingSound);
}

}  // namespace inkwall
