#include "game/actors/bomb_controller.h"

#include <string>

#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/actors/player.h"
#include "game/actors/vibrate_if_on.h"
#include "game/audio/sound_controller.h"
#include "game/core/level_context.h"
#include "game/core/tag.h"

namespace inkwall {

bool BombController::IsExploded(const engine::Object& other) {
  if (!other.CompareTag(Tag::BOMB)) return false;
  const auto* bomb = other.GetComponent<BombController>();
  return bomb && bomb->mIsExposion;
}

void BombController::Awake() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) {
    mRig = body->HandleOf<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Static);
  }
  mIsCountdown = false;
  CallOnDrawComplete(lvController, *this, &BombController::StartBomb);
}

void BombController::StartBomb() {
  mIsCountdown = true;
  mTime = kFuseSeconds;
  if (mRig) mRig->SetBodyType(engine::RigidbodyType2D::Dynamic);
  mIsExposion = false;
}

void BombController::Update() {
  if (!mIsCountdown) return;
  if (mTime < 0) {
    ExplosionBomb();
    mTime = 0;
    mIsCountdown = false;
  } else {
    mTime -= time().deltaTime;
  }
  // Truncated toward zero: the last second reads "0", never "-0".
  if (text) text->text = std::to_string(static_cast<int>(mTime));
}

void BombController::ExplosionBomb() {
  if (bombExplosion) {
    engine::Object& blast = engine::Instantiate(scene(), *bombExplosion, &transform());
    blast.transform().SetLocalPosition({0, 0});
    blast.transform().SetLocalScale({1, 1});
  }
  if (renderSpr) renderSpr->SetEnabled(false);
  mIsExposion = true;
  ShowLabel(false);
  if (mRig) mRig->SetBodyType(engine::RigidbodyType2D::Kinematic);
  SoundController::PlaySoundEffect(&SoundController::BombExplosion);
  engine::TweenSystem::Of(scene())
      .Scale(transform(), engine::Vec2{kBlastScale, kBlastScale}, kBlastSeconds)
      .OnComplete([self = HandleOf<BombController>()] {
        if (self) self->EndBlast();
      });
}

void BombController::EndBlast() {
  DisableCollider();
  mIsExposion = false;
  // The blast has no radius: only the stroke lying across the line to a dog matters, and
  // one shielded dog spares them all.
  if (StrokeShieldsADog() || !lvController) return;
  for (engine::Object* dog : lvController->dogs())
    if (auto* player = dog->GetComponent<Player>()) player->GetHit();
}

bool BombController::StrokeShieldsADog() const {
  if (!lvController) return false;
  auto& physics = engine::PhysicsWorld::Of(scene());
  const engine::Vec2 from = transform().position();
  for (engine::Object* dog : lvController->dogs())
    for (const engine::RaycastHit2D& hit : physics.RaycastAll(from, dog->transform().position()))
      if (hit.collider && hit.collider->object().CompareTag(Tag::DRAWING_OBJECT)) return true;
  return false;
}

void BombController::OnCollisionEnter2D(const engine::Collision2D& collision) {
  const engine::Object* other = collision.gameObject();
  if (!other) return;
  // The stroke meeting the blast stops every tween, the bomb's own scale tween with it: the
  // blast never ends, so it hurts no dog from afar and stays deadly to touch.
  if (mIsExposion && other->CompareTag(Tag::DRAWING_OBJECT)) engine::TweenSystem::Of(scene()).KillAll();
  if (other->CompareTag(Tag::ENEMY)) {
    SoundController::PlaySoundEffect(&SoundController::BombExplosion);
    if (renderSpr) renderSpr->SetEnabled(false);
    ShowLabel(false);
    DisableCollider();
    // Destroy-all instead of the blast: the countdown has nothing left to do.
    mIsCountdown = false;
    if (lvController) lvController->DesTroyAll();
    VibrateIfOn(kVibrateMilliseconds);
  }
}

void BombController::DisableCollider() {
  if (auto* circle = GetComponent<engine::CircleCollider2D>()) circle->SetEnabled(false);
}

void BombController::ShowLabel(bool shown) {
  if (text) text->object().SetActive(shown);
}

}  // namespace inkwall
