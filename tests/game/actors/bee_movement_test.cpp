/*
 * Pins down the phases of a bee's movement: a straight flight to its exit point, homing on its dog
 * through a target joint, and an attack near the dog. The longer tests run frames with physics and
 * tweens. The table tests set fields and velocity by hand and call one step or one contact
 * callback directly, so the outcome can be compared with exact numbers. Three flags show the
 * phase: mIsCompleteMoveTween when the flight is over, mIsForceToTarget when the bee faces the
 * dog, and mCompleteMoveCase when it attacks.
 */
#include "game/actors/bee_movement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bee_fixture.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/target_joint2d.h"

namespace inkwall {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(engine::Vec2 actual, engine::Vec2 expected, float tolerance = kTolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The bee picks an attack point at random, so a test can only ask whether its target is one of the
// dog's points.
bool IsOneOf(engine::Vec2 point, const Player& dog) {
  return std::any_of(dog.randomTarget.begin(), dog.randomTarget.end(), [&](const auto& target) {
    return glm::distance(target->transform().position(), point) < kTolerance;
  });
}

struct SpeedCase {
  const char* name;
  engine::Vec2 before;
  engine::Vec2 after;
  friend void PrintTo(const SpeedCase& c, std::ostream* out) { *out << c.name; }
};

class BeeSpeedBand : public testing::TestWithParam<SpeedCase> {};

TEST_P(BeeSpeedBand, KeepsTheDirectionAndClampsTheSpeedTo0_5Through2_2) {
  BeeFixture f;
  auto& bee = f.AddBee({0, 0});
  bee.mRig->SetVelocity(GetParam().before);
  // The step is called by hand and no physics runs, so nothing but the bee's own code comes
  // between the velocity set and the velocity read.
  bee.FixedUpdate();
  ExpectNear(bee.mRig->velocity(), GetParam().after);
}

// A velocity outside the band is scaled as a whole. {3, 4} has speed 5 and is multiplied by 2.2 /
// 5 = 0.44, giving {1.32, 1.76}; {0, -0.2} is multiplied by 0.5 / 0.2 = 2.5. {1.2, 1.6} has speed
// 2 and is kept. A zero velocity has no direction to scale along, so it stays zero instead of
// rising to 0.5.
INSTANTIATE_TEST_SUITE_P(Speeds, BeeSpeedBand,
                         testing::Values(SpeedCase{"TooFastAlongAnAxis", {3, 0}, {2.2f, 0}},
                                         SpeedCase{"TooFastAslant", {3, 4}, {1.32f, 1.76f}},
                                         SpeedCase{"TooSlow", {0, -0.2f}, {0, -0.5f}},
                                         SpeedCase{"StillStaysStill", {0, 0}, {0, 0}},
                                         SpeedCase{"WithinTheBand", {1.2f, 1.6f}, {1.2f, 1.6f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BeeMovement, FliesLinearlyToItsExitPointThenHomesOnItsDog) {
  BeeFixture f;
  auto& dog = f.AddDog({0, -8});
  auto& exit = f.AddPoint({2, 1});
  auto& bee = f.AddBee({0, 0});
  bee.Init(exit, {}, dog.object());
  EXPECT_FALSE(bee.mIsCompleteMoveTween || bee.mIsForceToTarget || bee.mCompleteMoveCase);
  ExpectNear(bee.mTarget, {0, -8});

  // The flight takes half a second, so after 0.25 seconds a linear path from the origin to {2, 1}
  // is at {1, 0.5}.
  f.RunFor(0.25f);
  ExpectNear(bee.transform().position(), {1, 0.5f});
  EXPECT_FALSE(bee.mIsCompleteMoveTween);

  // The extra frame gives the end of the tween time to take effect.
  f.RunFor(0.25f + BeeFixture::kFrame);
  EXPECT_TRUE(bee.mIsCompleteMoveTween);
  EXPECT_TRUE(bee.mIsForceToTarget);
  EXPECT_FALSE(bee.mCompleteMoveCase);
  EXPECT_EQ(f.tweens.activeCount(), 0);

  // Homing: the joint pulls toward a point 0.1 ahead of the bee on the way to the dog.
  const engine::Vec2 p = bee.transform().position();
  bee.FixedUpdate();
  ExpectNear(bee.mTargetJoint->target(), p + glm::normalize(engine::Vec2{0, -8} - p) * 0.1f);

  // The dog is about 9.2 units from the exit point. At the top speed of 2.2, coming within three
  // units takes roughly three seconds, so eight leave plenty of room.
  f.RunFor(8);
  EXPECT_TRUE(bee.mCompleteMoveCase);
  EXPECT_LT(glm::distance(bee.transform().position(), dog.transform().position()),
            BeeMovement::kAttackDistance);
}

TEST(BeeMovement, StrokeInTheExitFlightEndsItAndSendsTheBeeToAnAttackPoint) {
  BeeFixture f;
  auto& dog = f.AddDog({6, -6}, {{0, 1}, {1, 0}});
  auto& exit = f.AddPoint({0, 3});
  engine::Object& stroke = f.scene.CreateObject("Stroke");
  stroke.tag = "drawingobject";
  stroke.transform().SetPosition({0, 1.5f});
  stroke.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::RigidbodyType2D::Kinematic);
  // The bar lies across the straight path from the origin to {0, 3}, so the bee meets it about
  // halfway.
  stroke.AddComponent<engine::BoxCollider2D>().SetSize({2, 0.2f});
  auto& bee = f.AddBee({0, 0});
  bee.Init(exit, {}, dog.object());

  f.RunFor(0.5f + BeeFixture::kFrame);
  // An unhindered flight would be at height 3 by now, so a bee still below the bar shows that the
  // tween was cut short.
  EXPECT_LT(bee.transform().position().y, 1.5f);
  EXPECT_TRUE(bee.mIsCompleteMoveTween);
  EXPECT_TRUE(bee.mCompleteMoveCase);
  EXPECT_TRUE(bee.mIsForceToTarget);
  EXPECT_EQ(f.tweens.activeCount(), 0);
  EXPECT_TRUE(IsOneOf(bee.mTarget, dog)) << bee.mTarget.x << ", " << bee.mTarget.y;
  // The dog is still more than eight units away, so the contact, not closeness, began the attack.
  // In that phase the joint aims straight at the attack point instead of a short step ahead.
  bee.FixedUpdate();
  ExpectNear(bee.mTargetJoint->target(), bee.mTarget);
}

// Redirect ends the flight and picks an attack point, Remove deactivates the bee and takes it off
// the game manager's list, and Nothing leaves the flight running.
enum class Reaction { Redirect, Remove, Nothing };

struct ContactCase {
  std::string tag;
  bool trigger;
  Reaction reaction;
  friend void PrintTo(const ContactCase& c, std::ostream* out) {
    *out << c.tag << (c.trigger ? " trigger" : " collision");
  }
};

class BeeContact : public testing::TestWithParam<ContactCase> {};

TEST_P(BeeContact, ReactsByTheOtherObjectsTag) {
  const ContactCase& c = GetParam();
  BeeFixture f;
  auto& dog = f.AddDog({0, -8}, {{0, 1}, {1, 0}});
  auto& bee = f.AddBee({0, 0});
  f.game->AddBee(bee.object(), bee);
  bee.Init(f.AddPoint({0, 2}), {}, dog.object());
  f.Frame();

  engine::Object& other = f.scene.CreateObject("Other");
  other.tag = c.tag;
  other.transform().SetPosition({10, 10});
  auto& collider = other.AddComponent<engine::BoxCollider2D>();
  // The callback is called by hand with the other object far away at {10, 10}, so the reaction
  // depends on its tag and the kind of contact, not on a real touch.
  if (c.trigger) {
    bee.OnTriggerEnter2D(collider);
  } else {
    engine::Collision2D collision;
    collision.collider = collider.HandleOf<engine::Collider2D>();
    bee.OnCollisionEnter2D(collision);
  }

  const bool redirected = c.reaction == Reaction::Redirect;
  EXPECT_EQ(bee.mIsCompleteMoveTween, redirected);
  EXPECT_EQ(bee.mCompleteMoveCase, redirected);
  EXPECT_EQ(bee.mIsForceToTarget, redirected);
  // A removed bee's tween is still counted straight after the callback, so only a redirect expects
  // 0.
  EXPECT_EQ(f.tweens.activeCount(), redirected ? 0 : 1);
  if (redirected) {
    EXPECT_TRUE(IsOneOf(bee.mTarget, dog));
  }
  const bool removed = c.reaction == Reaction::Remove;
  EXPECT_EQ(bee.object().activeSelf(), !removed);
  EXPECT_EQ(f.game->beeSpawn.empty(), removed);
}

// Case matters in tags: "Wall" redirects a bee while "wall" does nothing. An enemy removes it by
// collision and by trigger alike.
INSTANTIATE_TEST_SUITE_P(Tags, BeeContact,
                         testing::Values(ContactCase{"doge", false, Reaction::Redirect},
                                         ContactCase{"drawingobject", false, Reaction::Redirect},
                                         ContactCase{"Wall", false, Reaction::Redirect},
                                         ContactCase{"thorn", true, Reaction::Redirect},
                                         ContactCase{"enemy", false, Reaction::Remove},
                                         ContactCase{"enemy", true, Reaction::Remove},
                                         // A bomb that has not exploded, and tags that mean nothing to a bee.
                                         ContactCase{"bomb", false, Reaction::Nothing},
                                         ContactCase{"spider", false, Reaction::Nothing},
                                         ContactCase{"player", false, Reaction::Nothing},
                                         ContactCase{"wall", false, Reaction::Nothing}),
                         [](const auto& info) {
                           // "enemy" appears twice in the table, so the kind of contact is added
                           // to keep the test names unique, as GoogleTest requires.
                           return info.param.tag + (info.param.trigger ? "Trigger" : "Collision");
                         });

struct SteeringCase {
  const char* name;
  float dogDistance;
  float moveSpeed;
  bool flightOver;
  bool attacks;
  float stepAhead;  // how far ahead toward the dog the joint pulls while homing
  friend void PrintTo(const SteeringCase& c, std::ostream* out) { *out << c.name; }
};

class BeeSteering : public testing::TestWithParam<SteeringCase> {};

TEST_P(BeeSteering, HomesFromAfarAndAttacksWithinThreeUnits) {
  const SteeringCase& c = GetParam();
  BeeFixture f;
  auto& dog = f.AddDog({0, -c.dogDistance});
  auto& bee = f.AddBee({0, 0});
  bee.Init(f.AddPoint({1, 1}), {}, dog.object());
  bee.moveSpeed = c.moveSpeed;
  // Setting the flag stands in for flying the whole way, so each phase can be checked in one step.
  bee.mIsCompleteMoveTween = c.flightOver;
  // {5, 5} is well off the line to the dog, which lies straight down. The joint's target therefore
  // tells homing, which follows that line, from attacking, which uses mTarget.
  bee.mTarget = {5, 5};
  // Speed 1 is within the band of 0.5 to 2.2, so the clamp leaves it alone and only the start of
  // an attack can bring it to zero.
  bee.mRig->SetVelocity({1, 0});
  const engine::Vec2 jointBefore = bee.mTargetJoint->target();

  bee.FixedUpdate();

  EXPECT_EQ(bee.mCompleteMoveCase, c.attacks);
  ExpectNear(bee.mRig->velocity(), c.attacks ? engine::Vec2{0, 0} : engine::Vec2{1, 0});
  const engine::Vec2 joint = bee.mTargetJoint->target();
  if (!c.flightOver)
    ExpectNear(joint, jointBefore);
  else if (c.attacks)
    ExpectNear(joint, bee.mTarget);
  else
    ExpectNear(joint, {0, -c.stepAhead});
}

// A moveSpeed of 5 steps 0.1 ahead; in proportion 100 would step 2, but it is held to 1. A dog 2
// units away starts the attack and one 5 away does not. In the last case the bee stops and
// attacks, yet its joint keeps the old target because the flight is not over. The step is not read
// in the attack cases.
INSTANTIATE_TEST_SUITE_P(Phases, BeeSteering,
                         testing::Values(SteeringCase{"Homing", 5, 5, true, false, 0.1f},
                                         SteeringCase{"FastHomingStepsAtMostOne", 5, 100, true, false, 1},
                                         SteeringCase{"Attack", 2, 5, true, true, 0},
                                         SteeringCase{"CloseDuringTheFlightLeavesTheJoint", 2, 5, false, true,
                                                      0}),
                         [](const auto& info) { return std::string(info.param.name); });

struct TurnCase {
  const char* name;
  bool facesDog;
  engine::Vec2 exitPoint;
  float rotation;
  float expected;
  friend void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }
};

class BeeTurning : public testing::TestWithParam<TurnCase> {};

TEST_P(BeeTurning, TurnsAFifthOfTheShortWayToItsFacingEachStep) {
  const TurnCase& c = GetParam();
  BeeFixture f;
  auto& dog = f.AddDog({0, 10});
  auto& bee = f.AddBee({0, 0});
  bee.Init(f.AddPoint(c.exitPoint), {}, dog.object());
  // This flag chooses what the bee faces: the exit point while false, the dog once true.
  bee.mIsForceToTarget = c.facesDog;
  bee.transform().SetRotation(c.rotation);
  bee.FixedUpdate();
  EXPECT_NEAR(bee.transform().rotation(), c.expected, kTolerance);
}

// Angles are in degrees, with 0 facing south and 90 east. Each step adds a fifth of the angle
// left: 0 + 90 / 5 = 18, 90 + 90 / 5 = 108 and 150 + 120 / 5 = 174.
INSTANTIATE_TEST_SUITE_P(Facings, BeeTurning,
                         testing::Values(
                             // Exit point east: wanted 90.
                             TurnCase{"ToTheExitPoint", false, {1, 0}, 0, 18},
                             // Dog north: wanted 180.
                             TurnCase{"ToTheDog", true, {1, 0}, 90, 108},
                             // Exit point west: wanted 270, reached from 150 the short way, through 180.
                             TurnCase{"ThroughAHalfTurn", false, {-1, 0}, 150, 174}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BeeMovement, PicksARandomAttackPointOnceAt1_5SecondsAndAnotherOnReachingIt) {
  BeeFixture f;
  // With a single attack point the random pick is certain to be {3, -20}. The dog is far enough
  // away that the bee is still homing when the test ends.
  auto& dog = f.AddDog({0, -20}, {{3, 0}});
  auto& bee = f.AddBee({0, 0});
  bee.Init(f.AddPoint({0, 1}), {}, dog.object());

  f.RunFor(1.4f);
  ExpectNear(bee.mTarget, {0, -20});
  EXPECT_FALSE(bee.mIsHitSomeThing);
  f.RunFor(0.2f);
  ExpectNear(bee.mTarget, {3, -20});
  EXPECT_TRUE(bee.mIsHitSomeThing);

  // Still homing: the new attack point waits for the attack phase.
  bee.FixedUpdate();
  EXPECT_GT(glm::distance(bee.mTargetJoint->target(), bee.mTarget), 1);

  // Once only.
  bee.mTarget = {50, 50};
  f.RunFor(1);
  ExpectNear(bee.mTarget, {50, 50});

  // Within 0.1 of the attack point: the next frame picks again (here the only point).
  bee.mTarget = bee.transform().position() + engine::Vec2{0.05f, 0};
  // Update is called directly, so the bee cannot move out of the 0.1 range between setting the
  // target and the check.
  bee.Update();
  ExpectNear(bee.mTarget, {3, -20});
}

}  // namespace
}  // namespace inkwall
