// Box2D's profiling clock is stopped wherever the physics module is linked in.
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include "tests/engine/physics/physics_scene.h"

namespace engine {
namespace {

// Forty balls tumbling onto the ground take each step far longer than the clock's
// microsecond, so a profile of zeroes means that the steps read no clock at all.
TEST(ProfileClock, StepsOfABusyWorldReadNoClock) {
  testing::PhysicsScene world;
  world.Ground();
  for (int i = 0; i < 40; ++i)
    world.Ball({-8 + 0.4f * static_cast<float>(i), 1 + 0.3f * static_cast<float>(i % 4)});
  world.Step(30);
  const b2Profile& profile = world.physics.box2d().GetProfile();
  EXPECT_EQ(profile.step, 0);
  EXPECT_EQ(profile.collide, 0);
  EXPECT_EQ(profile.solve, 0);
  EXPECT_EQ(profile.broadphase, 0);
}

}  // namespace
}  // namespace engine
