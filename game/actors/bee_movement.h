// Steers one bee: a tweened flight out of its hive to an exit point, then homing on its dog
// and swarming between the dog's attack points through the bee's target joint.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/vec.h"

namespace engine {
class Animator;
class Object;
class Rigidbody2D;
class TargetJoint2D;
}  // namespace engine

namespace inkwall {

class LevelContext;
class Player;

class BeeMovement : public engine::Component {
 public:
  // The band the bee's speed is held in every physics step.
  static constexpr float kMaxSpeed = 2.2f;
  static constexpr float kMinSpeed = 0.5f;
  static constexpr float kExitFlightSeconds = 0.5f;
  // Closer than this to the dog, a homing bee starts attacking.
  static constexpr float kAttackDistance = 3;
  // Closer than this to its attack point, the bee picks another.
  static constexpr float kTargetReached = 0.1f;
  // Time after Init at which every bee picks a random attack point once.
  static constexpr float kRetargetSeconds = 1.5f;
  // Turning fraction per second of physics time.
  static constexpr float kTurnRate = 10;

  float moveSpeed = 5;
  engine::Handle<engine::Animator> animator;
  // What turns to face where the bee flies: its picture, a child of the bee, so that the
  // turn leaves the bee's body alone (a round body has nothing to turn, and Box2D would
  // take every turn as a move). Without one, the bee itself turns.
  engine::Handle<engine::Object> look;
  std::string mAnimationName = "bee";
  engine::Handle<engine::Rigidbody2D> mRig;
  engine::Handle<engine::TargetJoint2D> mTargetJoint;
  engine::Handle<LevelContext> mLevelController;
  // The exit point and the assigned dog.
  engine::Handle<engine::Object> mLookAt1;
  engine::Handle<engine::Object> mLookAt2;
  engine::Handle<Player> mPlayer;
  // The current attack point.
  engine::Vec2 mTarget{0, 0};
  bool mIsCompleteMoveTween = false;
  bool mCompleteMoveCase = false;
  bool mIsForceToTarget = false;
  float mTimeAlive = 0;
  bool mIsHitSomeThing = false;

  // Called by the hive right after it created the bee: exit point, level, dog.
  void Init(engine::Object& lookAt1, engine::Handle<LevelContext> lvcontroller, engine::Object& lookAt2);

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  void KeepSpeedInBand();
  void TurnToFacingPoint();
  void SteerJoint();
  // Reacts to touching `other` by its tag.
  void OnContact(const engine::Object& other);
  // Ends the exit flight and swarms around the dog from now on.
  void StartAttack();
  engine::Vec2 RandomAttackPoint() const;
};

}  // namespace inkwall
