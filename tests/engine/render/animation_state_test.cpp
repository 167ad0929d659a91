/*
 * Checks the pose that an AnimationState gives for a number of seconds since it began: which frame
 * shows, how waves shift, turn and scale the sprite, and how ramps grow and fade it. Small
 * builders make the states and the expected poses, and one table pairs them with times. Separate
 * tests cover effects that combine or leave their range, and the last one reaches the same poses
 * through a playing Animator.
 */
#include "engine/render/animation_state.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "engine/render/animator.h"

namespace engine {
namespace {

// Three frames at 10 a second last 0.3 s. At 0.15 s the second frame shows; at 9.05 s a loop is at
// frame 90, a multiple of three, so the first shows again.
AnimationState Frames(bool loop) {
  AnimationState state;
  state.frames = {"a", "b", "c"};
  state.fps = 10;
  state.loop = loop;
  return state;
}

AnimationState Waves() {
  AnimationState state;
  state.scalePulse = AnimationState::Wave{0.1f, 2};
  state.wobble = AnimationState::Wave{10, 1};
  state.shake = AnimationState::Wave{0.2f, 1};
  return state;
}

// Halfway through, at 0.25 s, the scale is 0.4 + 1.0 * 0.5 = 0.9 and the alpha 0.5.
AnimationState GrowAndFade() {
  AnimationState state;
  state.duration = 0.5f;
  state.grow = AnimationState::Ramp{0.4f, 1.4f};
  state.fade = AnimationState::Ramp{1, 0};
  return state;
}

// All but the sprite stays at the defaults, so the frame cases also check that frames alone do not
// move, turn or fade anything.
AnimationPose Showing(const char* sprite) {
  AnimationPose pose;
  pose.sprite = sprite;
  return pose;
}

AnimationPose Posed(Vec2 offset, float rotation, float scale, float alpha = 1) {
  return {offset, rotation, scale, alpha, ""};
}

struct PoseCase {
  const char* what;
  AnimationState state;
  float seconds;
  AnimationPose expected;
  friend void PrintTo(const PoseCase& c, std::ostream* out) { *out << c.what; }
};

// The sine of 45 degrees, which a wave reaches an eighth of the way through its period. It stands
// before the table because the table's initialisers read it.
const float kHalfRoot = std::sqrt(0.5f);

// For example, at 0.125 s the wobble is an eighth through its period, 10 * 0.707 degrees, while
// the shake's y, twice as fast, is already at its peak of 0.1. At 1.5 s the pulse is three
// quarters through, so the scale is at its lowest, 0.9, and the other waves are back at zero.
const PoseCase kPoses[] = {
    {"first frame at the start", Frames(true), 0, Showing("a")},
    {"second frame after one step", Frames(true), 0.15f, Showing("b")},
    {"last frame just before the end", Frames(true), 0.29f, Showing("c")},
    {"a loop starts over", Frames(true), 0.31f, Showing("a")},
    {"a loop many times over", Frames(true), 9.05f, Showing("a")},
    {"no loop holds the last frame", Frames(false), 5, Showing("c")},
    // Pulse: 0.1 every 2 s; wobble: 10° every 1 s; shake: 0.2 every 1 s, half as far and twice as fast in y.
    {"waves at rest at the start", Waves(), 0, {}},
    {"waves at a quarter of the wobble", Waves(), 0.25f, Posed({0.2f, 0}, 10, 1 + 0.1f * kHalfRoot)},
    {"waves at an eighth of the wobble", Waves(), 0.125f,
     Posed({0.2f * kHalfRoot, 0.1f}, 10 * kHalfRoot, 1 + 0.1f * std::sin(0.125f * 3.14159265f))},
    {"pulse peak, a full wobble", Waves(), 1.5f, Posed({0, 0}, 0, 0.9f)},
    {"pulse back at rest", Waves(), 1, {}},
    {"grow and fade start", GrowAndFade(), 0, Posed({0, 0}, 0, 0.4f, 1)},
    {"grow and fade halfway", GrowAndFade(), 0.25f, Posed({0, 0}, 0, 0.9f, 0.5f)},
    {"grow and fade end", GrowAndFade(), 0.5f, Posed({0, 0}, 0, 1.4f, 0)},
    {"grow and fade hold after the end", GrowAndFade(), 3, Posed({0, 0}, 0, 1.4f, 0)},
};

class PoseTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(PoseTest, MatchesTheStateAtThatTime) {
  const PoseCase& c = GetParam();
  const AnimationPose pose = c.state.PoseAt(c.seconds);
  EXPECT_EQ(pose.sprite, c.expected.sprite);
  EXPECT_NEAR(pose.offset.x, c.expected.offset.x, 1e-4f);
  EXPECT_NEAR(pose.offset.y, c.expected.offset.y, 1e-4f);
  EXPECT_NEAR(pose.rotation, c.expected.rotation, 1e-3f);
  EXPECT_NEAR(pose.scale, c.expected.scale, 1e-4f);
  EXPECT_NEAR(pose.alpha, c.expected.alpha, 1e-4f);
}

// Test names may not contain spaces or commas, so only letters and digits are kept; the
// descriptions must still differ after that.
INSTANTIATE_TEST_SUITE_P(Animation, PoseTest, ::testing::ValuesIn(kPoses), [](const auto& info) {
  std::string name;
  for (const char ch : std::string(info.param.what))
    if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
  return name;
});

TEST(AnimationStateTest, GrowingAndPulsingMultiply) {
  AnimationState state = GrowAndFade();
  // At 0.25 s this pulse is at its peak of 1.5 and the growth at 0.9: the product is 1.35, where
  // adding the two changes would give 1.4.
  state.scalePulse = AnimationState::Wave{0.5f, 1};
  EXPECT_NEAR(state.PoseAt(0.25f).scale, 0.9f * 1.5f, 1e-4f);
}

TEST(AnimationStateTest, FadeStaysWithinOpaqueAndClear) {
  AnimationState state;
  // Both ends lie outside the range of alpha: the starting value of 2 is held to 1, and the end
  // does not go below 0.
  state.fade = AnimationState::Ramp{2, -1};
  EXPECT_EQ(state.PoseAt(0).alpha, 1);
  EXPECT_EQ(state.PoseAt(1).alpha, 0);
}

TEST(AnimatorPoseTest, FollowsTheDefinitionOfThePlayingStateAndItsTime) {
  Scene scene;
  scene.time.fixedDeltaTime = 1;
  auto& animator = scene.CreateObject("dog").AddComponent<Animator>();
  AnimationState cry = Frames(false);
  cry.name = "cry";
  animator.states = {cry};

  animator.Play("cry");
  engine::RunFrame(scene, 0.15f);
  EXPECT_EQ(animator.Pose().sprite, "b");

  // Playing a state that has no definition is allowed, and nothing of the previous state's pose
  // remains.
  animator.Play("sleep");
  engine::RunFrame(scene, 0.15f);
  const AnimationPose still = animator.Pose();
  EXPECT_TRUE(still.sprite.empty()) << "a state without a definition draws the sprite as it is";
  EXPECT_EQ(still.scale, 1);
  EXPECT_EQ(still.alpha, 1);
}

}  // namespace
}  // namespace engine
