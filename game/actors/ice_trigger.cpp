/*
 * The first collision that counts sets a flag and starts a routine, which changes the sprite,
 * waits, and then swaps the block for its shatter effect.
 */
#include "game/actors/ice_trigger.h"

#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/sound_controller.h"
#include "game/core/tag.h"

namespace inkwall {

void IceTrigger::Awake() { mIsTrigger = false; }

void IceTrigger::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Object* other = collision.gameObject();
  // The pointer is turned away before the flag is set, so drawing against the ice does not use up
  // its one break.
  if (!other || other->CompareTag(Tag::MOUSE_DRAW) || mIsTrigger) return;
  mIsTrigger = true;
  StartCoroutine(IE_Break());
}

engine::Routine IceTrigger::IE_Break() {
  auto* sprite = GetComponent<engine::SpriteRenderer>();
  if (sprite) sprite->sprite = hitSpr;
  SoundController::PlaySoundEffect(&SoundController::IceBreak);
  co_await engine::Wait(kBreakSeconds);
  if (fx) {
    engine::Object& shatter = engine::Instantiate(scene(), *fx, &transform());
    shatter.transform().SetLocalScale({1, 1});
    shatter.transform().SetLocalPosition({1, 0});
  }
  // Collider and sprite are switched off one by one and the object stays active, because the
  // shatter effect is its child. Both are looked up after the wait, as a pointer kept across it
  // could have gone stale.
  if (auto* box = GetComponent<engine::BoxCollider2D>()) box->SetEnabled(false);
  if (auto* shown = GetComponent<engine::SpriteRenderer>()) shown->SetEnabled(false);
}

}  // namespace inkwall
