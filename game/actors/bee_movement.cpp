/*
 * Moves a bee in two phases, chosen by flags that the callbacks share. Init starts a tween to the
 * exit point; the end of that tween, or contact with a redirecting tag, lets FixedUpdate steer
 * through the target joint. The joint first leads the bee toward its dog, then, once the bee is
 * near or has touched something redirecting, pulls it to mTarget. Update and contacts pick new
 * values of mTarget, which a later physics step hands to the joint.
 */
#include "game/actors/bee_movement.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>
#include <string_view>

#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/target_joint2d.h"
#include "engine/render/animator.h"
#include "engine/tween/tween_system.h"
#include "game/actors/bomb_controller.h"
#include "game/actors/player.h"
#include "game/audio/sound_controller.h"
#include "game/core/game_play.h"
#include "game/core/tag.h"

namespace inkwall {
namespace {

// `v` at length `speed`; a zero vector stays zero.
engine::Vec2 WithLength(engine::Vec2 v, float speed) {
  const float length = glm::length(v);
  return length > 0 ? v * (speed / length) : v;
}

// The turn from `from` to `to` the short way round, in -180..180 degrees: rotations about
// one axis interpolate spherically along it.
float ShortestTurn(float from, float to) {
  // fmod keeps the sign of the difference, so both ends need folding: from 170 to -170 gives -340,
  // which becomes a turn of 20.
  float turn = std::fmod(to - from, 360.0f);
  if (turn > 180) turn -= 360;
  if (turn < -180) turn += 360;
  return turn;
}

bool Redirects(std::string_view tag) {
  return tag == Tag::DOGE || tag == Tag::DRAWING_OBJECT || tag == Tag::WALL || tag == Tag::THORN;
}

}  // namespace

void BeeMovement::Awake() {
  if (auto* rig = GetComponent<engine::Rigidbody2D>()) mRig = rig->HandleOf<engine::Rigidbody2D>();
}

void BeeMovement::Init(engine::Object& lookAt1, engine::Handle<LevelContext> lvcontroller,
                       engine::Object& lookAt2) {
  SoundController::PlaySoundEffect(&SoundController::BeeSound);
  if (animator) animator->Play(mAnimationName);

  mLevelController = std::move(lvcontroller);
  mLookAt1 = lookAt1.handle();
  // The joint is looked up only here, so SteerJoint does nothing for a bee that was never
  // initialised.
  if (auto* joint = GetComponent<engine::TargetJoint2D>())
    mTargetJoint = joint->HandleOf<engine::TargetJoint2D>();
  mCompleteMoveCase = false;
  mIsForceToTarget = false;
  mIsCompleteMoveTween = false;
  mLookAt2 = lookAt2.handle();
  Player* player = lookAt2.GetComponent<Player>();
  mPlayer = player ? player->HandleOf<Player>() : engine::Handle<Player>();

  // A dog object without a Player has no attack points to offer, so its position at this moment
  // serves as the target.
  mTarget = player ? player->FirstTarget() : lookAt2.transform().position();
  mIsHitSomeThing = false;
  mTimeAlive = 0;

  auto& tweens = engine::TweenSystem::Of(scene());
  tweens.Move(transform(), lookAt1.transform().position(), kExitFlightSeconds)
      .SetEase(engine::Ease::Linear)
      .OnComplete([self = HandleOf<BeeMovement>()] {
        // The handle is empty if the bee was destroyed in flight. Clearing mCompleteMoveCase makes
        // FixedUpdate test the distance afresh, even if the bee passed near the dog on its way
        // out.
        if (!self) return;
        self->mCompleteMoveCase = false;
        self->mIsCompleteMoveTween = true;
        self->mIsForceToTarget = true;
        engine::TweenSystem::Of(self->scene()).Kill(self->object());
      });
}

void BeeMovement::FixedUpdate() {
  KeepSpeedInBand();
  TurnToFacingPoint();
  // The flag makes this a single stop on arrival; without it the bee would be halted at every step
  // near the dog.
  if (mLookAt2 && !mCompleteMoveCase &&
      glm::distance(transform().position(), mLookAt2->transform().position()) < kAttackDistance) {
    if (mRig) mRig->SetVelocity({0, 0});
    mCompleteMoveCase = true;
  }
  if (mIsCompleteMoveTween) SteerJoint();
}

// A velocity of (3, 4) has length 5 and is cut to (1.32, 1.76). A bee at rest stays at rest,
// having no direction to speed up in.
void BeeMovement::KeepSpeedInBand() {
  if (!mRig) return;
  const engine::Vec2 v = mRig->velocity();
  const float speed = glm::length(v);
  if (speed > kMaxSpeed)
    mRig->SetVelocity(WithLength(v, kMaxSpeed));
  else if (speed < kMinSpeed)
    mRig->SetVelocity(WithLength(v, kMinSpeed));
}

void BeeMovement::TurnToFacingPoint() {
  const engine::Handle<engine::Object>& facing = mIsForceToTarget ? mLookAt2 : mLookAt1;
  if (!facing) return;
  const engine::Vec2 offset = facing->transform().position() - transform().position();
  const engine::Vec2 d = glm::length(offset) > 0 ? glm::normalize(offset) : offset;
  // A point straight to the right gives theta 0 and a rotation of 90, which swings the art from
  // -90 to 0.
  const float theta = glm::degrees(std::atan2(d.y, d.x));
  // The bee's art faces down the picture (-90 degrees): a turn of theta + 90 points it at
  // its facing point, the exit point on the way out of the hive and the dog after. Turning
  // to theta - 90 on the way out would fly it backwards.
  const float wanted = theta + 90;
  engine::Transform& turning = look ? look->transform() : transform();
  const float current = turning.rotation();
  // A step of 0.02 seconds covers a fifth of the remaining turn; the upper limit keeps a long step
  // from overshooting.
  const float fraction = std::clamp(time().fixedDeltaTime * kTurnRate, 0.0f, 1.0f);
  turning.SetRotation(current + ShortestTurn(current, wanted) * fraction);
}

void BeeMovement::SteerJoint() {
  if (!mTargetJoint) return;
  if (mCompleteMoveCase) {
    mTargetJoint->SetTarget(mTarget);
    return;
  }
  if (!mLookAt2) return;
  const engine::Vec2 p = transform().position();
  const engine::Vec2 offset = mLookAt2->transform().position() - p;
  const engine::Vec2 u = glm::length(offset) > 0 ? glm::normalize(offset) : offset;
  // With moveSpeed 5 and a step of 0.02 seconds, the joint's target sits 0.1 units ahead of the
  // bee.
  const float c = std::clamp(time().fixedDeltaTime * moveSpeed, 0.0f, 1.0f);
  mTargetJoint->SetTarget(p + u * c);
}

void BeeMovement::Update() {
  // Here mIsHitSomeThing means the one timed retarget is done; contacts leave it alone.
  if (!mIsHitSomeThing) {
    mTimeAlive += time().deltaTime;
    if (mTimeAlive > kRetargetSeconds) {
      mTarget = RandomAttackPoint();
      mIsHitSomeThing = true;
    }
  }
  if (glm::distance(transform().position(), mTarget) < kTargetReached) mTarget = RandomAttackPoint();
}

void BeeMovement::OnCollisionEnter2D(const engine::Collision2D& collision) {
  if (engine::Object* other = collision.gameObject()) OnContact(*other);
}

void BeeMovement::OnTriggerEnter2D(engine::Collider2D& other) { OnContact(other.object()); }

void BeeMovement::OnContact(const engine::Object& other) {
  if (Redirects(other.tag)) {
    StartAttack();
    return;
  }
  // A bomb that is not exploding has no effect on the bee.
  if (other.CompareTag(Tag::ENEMY) || BombController::IsExploded(other))
    if (GamePlay* game = GamePlay::Instance()) game->RemoveBee(object());
}

void BeeMovement::StartAttack() {
  // Left running, the exit tween would keep pulling toward the exit point and its callback would
  // clear mCompleteMoveCase again.
  engine::TweenSystem::Of(scene()).Kill(object());
  mCompleteMoveCase = true;
  mIsCompleteMoveTween = true;
  mIsForceToTarget = true;
  mTarget = RandomAttackPoint();
}

engine::Vec2 BeeMovement::RandomAttackPoint() const {
  // Without a dog (never initialised, or its dog gone) the bee keeps the point it has.
  return mPlayer ? mPlayer->RandomTarget() : mTarget;
}

}  // namespace inkwall
