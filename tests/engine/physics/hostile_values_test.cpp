// Whatever values game code hands physics (not numbers, infinities, the float range, far
// outside the world), Box2D never sees one it asserts on: the scene steps on, and what can be
// read back is a number.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/edge_collider2d.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/target_joint2d.h"
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// Tries each use in kUses with each value in kHostile, one fresh scene per pair. The scene steps
// once, the lambda hands the value to the ball or the world, and ten more steps let it work
// through the simulation. Reaching the end is the main check, since a failed Box2D assert would
// normally stop the whole program; the expectations afterwards look for NaN in a ray cast and in
// the ball's position.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargest = std::numeric_limits<float>::max();

// The finite values fail in different ways: doubling kLargest overflows to infinity, 1e20
// overflows once it is squared, 3e4 is merely far away, and 0 collapses sizes and shapes.
const float kHostile[] = {kNaN, kInfinity, -kInfinity, kLargest, -kLargest, 1e20f, 3e4f, 0};

struct HostileUse {
  std::string what;
  // Applies `value` to a ball resting on the ground, or to the scene around it.
  std::function<void(PhysicsScene&, Object& ball, float value)> apply;
};

const std::vector<HostileUse> kUses = {
    {"Position",
     [](PhysicsScene&, Object& b, float v) {
       b.transform().SetPosition({v, v});
     }},
    {"Rotation", [](PhysicsScene&, Object& b, float v) { b.transform().SetRotation(v); }},
    {"Scale",
     [](PhysicsScene&, Object& b, float v) {
       // One ordinary component beside the hostile one, so that a check has to look at each
       // component by itself.
       b.transform().SetLocalScale({v, 1});
     }},
    {"Velocity",
     [](PhysicsScene&, Object& b, float v) {
       b.GetComponent<Rigidbody2D>()->SetVelocity({v, -v});
     }},
    {"AngularVelocity",
     [](PhysicsScene&, Object& b, float v) { b.GetComponent<Rigidbody2D>()->SetAngularVelocity(v); }},
    {"Force",
     [](PhysicsScene&, Object& b, float v) {
       b.GetComponent<Rigidbody2D>()->AddForce({v, v});
     }},
    {"Impulse",
     [](PhysicsScene&, Object& b, float v) {
       b.GetComponent<Rigidbody2D>()->AddForce({v, 1}, ForceMode2D::Impulse);
     }},
    {"Mass", [](PhysicsScene&, Object& b, float v) { b.GetComponent<Rigidbody2D>()->SetMass(v); }},
    {"CentreOfMass",
     [](PhysicsScene&, Object& b, float v) {
       b.GetComponent<Rigidbody2D>()->SetCenterOfMass({v, 1});
     }},
    {"GravityScale",
     [](PhysicsScene&, Object& b, float v) { b.GetComponent<Rigidbody2D>()->SetGravityScale(v); }},
    {"Gravity",
     [](PhysicsScene& w, Object&, float v) {
       w.physics.SetGravity({v, v});
     }},
    {"Radius", [](PhysicsScene&, Object& b, float v) { b.GetComponent<CircleCollider2D>()->SetRadius(v); }},
    {"BoxSize",
     [](PhysicsScene&, Object& b, float v) {
       b.AddComponent<BoxCollider2D>().SetSize({v, 0.5f});
     }},
    {"CapsuleSize",
     [](PhysicsScene&, Object& b, float v) {
       b.AddComponent<CapsuleCollider2D>().SetSize({0.5f, v});
     }},
    {"PolygonPoint",
     [](PhysicsScene&, Object& b, float v) {
       // With 0 the third point repeats the first and the path encloses no area.
       const Vec2 path[] = {{0, 0}, {1, 0}, {v, v}, {0, 1}};
       b.AddComponent<PolygonCollider2D>().SetPath(path);
     }},
    {"EdgePoint",
     [](PhysicsScene&, Object& b, float v) {
       // The mirrored x makes a segment whose length overflows for kLargest, while 0 puts the
       // three points on one upright line.
       const Vec2 points[] = {{0, 0}, {v, 1}, {-v, 2}};
       b.AddComponent<EdgeCollider2D>().SetPoints(points);
     }},
    {"JointTarget",
     [](PhysicsScene&, Object& b, float v) {
       b.AddComponent<TargetJoint2D>().SetTarget({v, v});
     }},
    {"JointForceAndSpring",
     [](PhysicsScene&, Object& b, float v) {
       auto& joint = b.AddComponent<TargetJoint2D>();
       // Negated so that the positive values also give a negative force and damping ratio; the
       // negative ones give a negative frequency instead.
       joint.SetMaxForce(-v);
       joint.SetFrequency(v);
       joint.SetDampingRatio(-v);
     }},
    {"Queries",
     [](PhysicsScene& w, Object&, float v) {
       w.physics.OverlapPoint({v, v});
       w.physics.RaycastAll({v, 0}, {v, 0.5f});
       // For kLargest the difference of the end points overflows although both are finite; for 0
       // the segment has no length.
       w.physics.RaycastAll({v, v}, {-v, -v});
     }},
};

TEST(PhysicsHostileValues, NoValueReachesBox2DThatItAssertsOn) {
  for (const HostileUse& use : kUses) {
    for (const float value : kHostile) {
      SCOPED_TRACE(use.what + " " + std::to_string(value));
      PhysicsScene world;
      world.Ground();
      Object& ball = world.Ball({0, 1});
      world.Step();
      use.apply(world, ball, value);
      world.Step(10);
      // In an undisturbed scene this ray meets the ground's top, y 0.5, at x -0.5, a fraction of
      // 0.45.
      const auto hits = world.physics.RaycastAll({-5, 5}, {5, -5});
      for (const auto& hit : hits) EXPECT_FALSE(std::isnan(hit.fraction));
      const Vec2 position = ball.GetComponent<Rigidbody2D>()->position();
      EXPECT_FALSE(std::isnan(position.x) || std::isnan(position.y));
    }
  }
}

}  // namespace
}  // namespace engine
