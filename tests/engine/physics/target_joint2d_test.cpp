// The target joint: Box2D's mouse joint pulling a body's anchor towards a point.
#include "engine/physics/target_joint2d.h"

#include <box2d/b2_mouse_joint.h>
#include <gtest/gtest.h>

#include <numbers>

#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

TEST(TargetJoint2D, PullsItsAnchorToTheTargetWithTheDefaultSpring) {
  PhysicsScene world;
  Object& bee = world.Ball({0, 0});
  auto& joint = bee.AddComponent<TargetJoint2D>();
  EXPECT_EQ(joint.maxForce(), 1000);
  EXPECT_EQ(joint.frequency(), 5);
  EXPECT_EQ(joint.dampingRatio(), 1);
  ASSERT_NE(joint.joint(), nullptr);
  // Box2D's stiffness for 5 Hz on this body's mass: m (2 pi f)^2.
  const float mass = bee.GetComponent<Rigidbody2D>()->mass();
  const float omega = 2 * std::numbers::pi_v<float> * 5;
  EXPECT_NEAR(joint.joint()->GetStiffness(), mass * omega * omega, 1e-2);

  world.Step(10);
  EXPECT_NEAR(bee.transform().position().y, 0, 0.02f)
      << "until a target is set, it holds the body where it was";

  joint.SetTarget({3, 2});
  world.Step(100);
  EXPECT_NEAR(bee.transform().position().x, 3, 0.02f);
  EXPECT_NEAR(bee.transform().position().y, 2, 0.02f);

  // The anchor is the pulled point; a heavier body gets a stiffer spring and still arrives.
  joint.SetAnchor({0.5f, 0});
  bee.GetComponent<Rigidbody2D>()->SetMass(20);
  bee.GetComponent<Rigidbody2D>()->SetFreezeRotation(true);
  world.Step(100);
  EXPECT_NEAR(bee.transform().position().x, 2.5f, 0.03f);
  EXPECT_NEAR(bee.transform().position().y, 2, 0.03f);
}

TEST(TargetJoint2D, AWeakOrDisabledJointLetsTheBodyFall) {
  PhysicsScene world;
  Object& weak = world.Ball({0, 0}, 0.25f, "weak");
  weak.GetComponent<Rigidbody2D>()->SetMass(1);
  auto& weakJoint = weak.AddComponent<TargetJoint2D>();
  weakJoint.SetMaxForce(5);  // less than its weight
  Object& off = world.Ball({2, 0}, 0.25f, "off");
  auto& offJoint = off.AddComponent<TargetJoint2D>();
  offJoint.SetTarget({2, 0});
  offJoint.SetEnabled(false);
  EXPECT_EQ(offJoint.joint(), nullptr);
  world.Step(50);
  EXPECT_LT(weak.transform().position().y, -1);
  EXPECT_LT(off.transform().position().y, -3);

  offJoint.SetEnabled(true);
  world.Step(100);
  EXPECT_NEAR(off.transform().position().y, 0, 0.05f) << "enabled again, it pulls back up";

  // The body going first takes the joint with it.
  world.scene.Destroy(*off.GetComponent<Rigidbody2D>());
  world.Step();
  EXPECT_EQ(offJoint.joint(), nullptr);
  world.Step();
}

}  // namespace
}  // namespace engine
