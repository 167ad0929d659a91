/*
 * Contacts, both collisions and triggers, go through OnContact, which turns the other object's tag
 * into a face and lets SetAnimation play the reaction. A bee sting leads to GamePlay's Lose after
 * a short delay, while a hazard hands the dog to a fade routine on the level controller. Awake
 * resets the state and subscribes the release of the body; Start then creates the skin, whose
 * animator the reactions use.
 */
#include "game/actors/player.h"

#include "engine/content/instantiate.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/store/prefs.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/vibrate_if_on.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/core/game_play.h"
#include "game/core/level_context.h"
#include "game/core/tag.h"

namespace inkwall {

engine::Vec2 Player::RandomTarget() {
  // An empty list and an empty handle in it both fall back to the dog's own position, so the
  // caller gets a usable point in either case.
  if (randomTarget.empty()) return FirstTarget();
  const auto& point = randomTarget[random().Range(0, static_cast<int>(randomTarget.size()))];
  return point ? point->transform().position() : FirstTarget();
}

engine::Vec2 Player::FirstTarget() const { return transform().position(); }

void Player::GetHit() {
  _status = FaceStatus::worried;
  SetAnimation();
}

void Player::SetAnimation() {
  switch (_status) {
    case FaceStatus::hit:
      if (mAnimator) mAnimator->Play(ANIM_CRY_2);
      SoundController::PlaySoundEffect(&SoundController::DogHitenemy);
      VibrateIfOn(kVibrateMilliseconds);
      // Each pass through this case starts another delayed Lose, so a second sting within the half
      // second leads to a second call.
      StartCoroutine(IE_CallLoseAction(kLoseDelay));
      break;
    case FaceStatus::worried:
      VibrateIfOn(kVibrateMilliseconds);
      SoundController::PlaySoundEffect(&SoundController::DogHitenemy);
      // Started on the level controller: the explosion deactivates this dog, which would
      // stop a routine of its own.
      if (lvController) lvController->StartCoroutine(lvController->IE_FadeFX(object().handle()));
      if (mAnimator) mAnimator->Play(ANIM_CRY_1);
      break;
    case FaceStatus::idle:
      if (mAnimator) mAnimator->Play(ANIM_IDLE);
      break;
  }
}

engine::Routine Player::IE_CallLoseAction(float time) {
  co_await engine::Wait(time);
  if (GamePlay* game = GamePlay::Instance()) game->Lose();
}

void Player::Awake() {
  mIsLose = false;
  _status = FaceStatus::idle;
  // The dog releases itself whatever the level's isPlayerFreezeAfterDraw says.
  if (lvController)
    lvController->OnDrawComplete += [self = HandleOf<Player>()] {
      // The chain holds a handle and not a bare pointer: if the dog is destroyed before the stroke
      // is complete, the callback does nothing.
      if (self) self->Release();
    };
}

void Player::Start() { LoadSkin(); }

void Player::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (engine::Object* other = collision.gameObject()) OnContact(*other);
}

void Player::OnTriggerEnter2D(engine::Collider2D& other) { OnContact(other.object()); }

void Player::OnContact(engine::Object& other) {
  const GamePlay* game = GamePlay::Instance();
  // Without a GamePlay the stage counts as idle, where the first harmful contact is the last one
  // to be handled. In the other stages that pass these checks, contacts keep being handled after
  // mIsLose is set.
  const GameStage stage = game ? game->gameStage : GameStage::idle;
  if (stage == GameStage::win || stage == GameStage::lose) return;
  if (stage == GameStage::idle && mIsLose) return;

  if (other.CompareTag(Tag::BEE)) {
    _status = FaceStatus::hit;
    // The two sting sounds play for the first harm alone; later bees still set the face and replay
    // its reaction below.
    if (!mIsLose) {
      SoundController::PlaySoundEffect(&SoundController::BeeHit);
      SoundController::PlaySoundEffect(&SoundController::BeeHitDog);
      mIsLose = true;
    }
  } else if (other.CompareTag(Tag::ENEMY) || other.CompareTag(Tag::THORN) || other.CompareTag(Tag::SPIDER) ||
             BombController::IsExploded(other)) {
    mIsLose = true;
    _status = FaceStatus::worried;
  }
  // Any contact that got this far replays the current face's reaction, even an untagged one.
  SetAnimation();
}

void Player::Release() {
  if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetBodyType(engine::RigidbodyType2D::Dynamic);
}

// With 5 looks, skin 3 gives 3, while skins 7 and -1 give 0. With 3 looks, skin 3 has no entry and
// also gives 0. The result is 0 for an empty list too, so callers must check the size before
// indexing.
size_t Player::LookOf(int skin, size_t looks) {
  const size_t look = skin >= 1 && skin < kSkinCount ? static_cast<size_t>(skin) : 0;
  return look < looks ? look : 0;
}

void Player::LoadSkin() {
  const size_t look = LookOf(engine::Prefs::GetInt(Data::GAME_SKIN, 0), skins.size());
  // Without a usable template no skin is created and mAnimator stays empty; SetAnimation checks
  // for that, so sounds and losing work without a picture.
  if (look < skins.size() && skins[look]) {
    engine::Object& instance = engine::Instantiate(scene(), *skins[look], &transform());
    instance.transform().SetLocalPosition({0, 0});
    instance.transform().SetLocalScale({1, 1});
    if (auto* animator = instance.GetComponentInChildren<engine::Animator>())
      mAnimator = animator->HandleOf<engine::Animator>();
  }
  // Comes after the animator is stored, so that the new skin starts in the state of the current
  // face.
  SetAnimation();
}

}  // namespace inkwall
