// A physics world started afresh: a scene played after others plays as in a new world, the
// bodies that stay keep their places and velocities, and what leaves the scene goes.
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/target_joint2d.h"
#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// Balls and boxes dropped into a cup, jostling as they settle; where each is after `steps`.
std::vector<Vec2> PileAfter(PhysicsScene& world, int steps) {
  world.Ground({0, -4}, {10, 1}, "floor");
  world.Ground({-4, -2}, {1, 4}, "left");
  world.Ground({4, -2}, {1, 4}, "right");
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 12; ++i) {
    const Vec2 at{-2.5f + 0.45f * static_cast<float>(i), 1 + 0.6f * static_cast<float>(i % 3)};
    if (i % 2 == 0) {
      bodies.push_back(world.Ball(at, 0.3f, "ball" + std::to_string(i)).GetComponent<Rigidbody2D>());
    } else {
      Object& box = world.scene.CreateObject("box" + std::to_string(i));
      box.transform().SetPosition(at);
      box.transform().SetRotation(15.0f * static_cast<float>(i));
      bodies.push_back(&box.AddComponent<Rigidbody2D>());
      box.AddComponent<BoxCollider2D>().SetSize({0.5f, 0.4f});
    }
  }
  world.Step(steps);
  std::vector<Vec2> places;
  for (const Rigidbody2D* body : bodies) places.push_back(body->position());
  return places;
}

TEST(PhysicsRestart, AScenePlayedAfterOthersPlaysAsInANewWorld) {
  PhysicsScene fresh;
  const std::vector<Vec2> expected = PileAfter(fresh, 150);

  PhysicsScene used;
  // Another stretch of play first: bodies that come, touch and go in their own order.
  std::vector<Object*> earlier;
  used.Ground({0, -4}, {10, 1}, "old floor");
  for (int i = 0; i < 9; ++i)
    earlier.push_back(&used.Ball({-3 + 0.7f * static_cast<float>(i), 0}, 0.3f, "old" + std::to_string(i)));
  used.Step(40);
  for (int i : {4, 0, 7, 2}) used.scene.Destroy(*earlier[static_cast<size_t>(i)]);
  used.Step(20);
  for (auto& root : std::vector(used.scene.roots())) used.scene.Destroy(*root);
  used.Step();
  used.physics.Restart();
  EXPECT_EQ(PileAfter(used, 150), expected);
}

TEST(PhysicsRestart, BodiesThatStayKeepTheirPlacesVelocitiesJointsAndTouchAgain) {
  PhysicsScene world;
  world.physics.SetGravity({0, -5});
  world.Ground({0, -1}, {20, 1});
  Object& resting = world.Ball({-3, -0.25f}, 0.25f, "resting");
  Object& thrown = world.Ball({0, 3}, 0.25f, "thrown");
  thrown.GetComponent<Rigidbody2D>()->SetVelocity({2, 0});
  Object& pulled = world.Ball({3, 3}, 0.25f, "pulled");
  pulled.AddComponent<TargetJoint2D>().SetTarget({3, 6});
  world.Step(10);
  const Vec2 thrownAt = thrown.transform().position();
  const Vec2 thrownVelocity = thrown.GetComponent<Rigidbody2D>()->velocity();
  const Vec2 restingAt = resting.transform().position();

  world.physics.Restart();
  EXPECT_EQ(world.physics.gravity(), Vec2(0, -5)) << "a setting of the world, kept";
  auto& thrownBody = *thrown.GetComponent<Rigidbody2D>();
  EXPECT_EQ(thrownBody.position(), thrownAt);
  EXPECT_EQ(thrownBody.velocity(), thrownVelocity);
  EXPECT_EQ(world.physics.box2d().GetBodyCount(), 4) << "the ground and the three balls";
  EXPECT_EQ(world.physics.box2d().GetJointCount(), 1);
  world.Step(100);
  EXPECT_NEAR(resting.transform().position().y, restingAt.y, 0.01f) << "still on the ground";
  EXPECT_NEAR(thrown.transform().position().y, -0.25f, 0.01f) << "landed";
  EXPECT_GT(pulled.transform().position().y, 5) << "still pulled toward its target";
}

TEST(PhysicsRestart, WhatLeavesTheSceneInThisFrameLeavesThePhysicsNow) {
  PhysicsScene world;
  world.Ground();
  Object& leaving = world.Ball({0, 2});
  leaving.AddComponent<TargetJoint2D>();
  Handle<Rigidbody2D> body = leaving.GetComponent<Rigidbody2D>()->HandleOf<Rigidbody2D>();
  world.scene.Destroy(leaving);
  world.physics.Restart();
  EXPECT_EQ(world.physics.box2d().GetBodyCount(), 1) << "the ground only";
  EXPECT_EQ(body->body(), nullptr);
  world.Step();  // it is torn down, with nothing left of it to destroy in Box2D
  EXPECT_FALSE(body);
  EXPECT_EQ(world.physics.OverlapPoint({0, 0}), world.scene.roots().front()->GetComponent<Collider2D>())
      << "the ground's collider, made again";
}

}  // namespace
}  // namespace engine
