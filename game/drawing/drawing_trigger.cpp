/*
 * Writes the lost stage straight into the game's field on a tagged entry; GameManager's Update
 * notices the change and traces it.
 */
#include "game/drawing/drawing_trigger.h"

#include "engine/physics/collider2d.h"
#include "game/core/game_play.h"
#include "game/core/tag.h"

namespace inkwall {

void DrawingTrigger::OnTriggerEnter2D(engine::Collider2D& other) {
  if (!isTriggerWithPlayer || !other.object().CompareTag(Tag::PLAYER)) return;
  if (GamePlay* game = GamePlay::Instance()) game->gameStage = GameStage::lose;
}

}  // namespace inkwall
