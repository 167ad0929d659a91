/*
 * Runs an Animator through whole frames and checks which state it is in and for how long. State
 * time grows by the frame's scaled time multiplied by the animator's speed, and starts again at
 * zero when another state is played or a restart is asked for. The scene owns the animator; the
 * fixture only keeps a pointer to it.
 */
#include "engine/render/animator.h"

#include <gtest/gtest.h>

#include "engine/app/frame.h"
#include "engine/core/scene.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    scene.time.fixedDeltaTime = 1;  // no fixed steps in these frames
    animator = &scene.CreateObject("dog").AddComponent<Animator>();
  }
  void Frames(int count, float seconds = 0.1f) {
    for (int i = 0; i < count; ++i) engine::RunFrame(scene, seconds);
  }

  Scene scene;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StateTimeRunsWithScaledTimeAndSpeed) {
  animator->Play("Idle");
  Frames(3);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_NEAR(animator->stateTime(), 0.3f, 1e-5f);

  // One frame of 0.1 s at double speed adds 0.2 s to the 0.3 s already there.
  animator->speed = 2;
  Frames(1);
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-5f);

  scene.time.timeScale = 0;
  Frames(5);
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-5f) << "a paused game holds every animation";

  // Time runs again before the animator is disabled, so only the disabling can explain why the
  // state time stands still.
  scene.time.timeScale = 1;
  animator->SetEnabled(false);
  Frames(2);
  EXPECT_NEAR(animator->stateTime(), 0.5f, 1e-5f) << "a disabled animator does not advance";
}

TEST_F(AnimatorTest, PlayingTheSameStateCarriesOnUnlessRestarted) {
  animator->Play("Run");
  Frames(2);
  animator->Play("Run");
  EXPECT_NEAR(animator->stateTime(), 0.2f, 1e-5f);
  animator->Play("Run", true);
  EXPECT_EQ(animator->stateTime(), 0);

  Frames(2);
  animator->Play("Scared");
  EXPECT_EQ(animator->currentState(), "Scared");
  EXPECT_EQ(animator->stateTime(), 0);
}

TEST_F(AnimatorTest, DefaultStateStartsOverEachTimeTheObjectIsShown) {
  Object& hive = scene.CreateObject("hive");
  // Hidden before the component is added, so that the default state can be set before the object
  // is first shown, which is what starts it.
  hive.SetActive(false);
  auto& hiveAnimator = hive.AddComponent<Animator>();
  hiveAnimator.defaultState = "Buzz";
  hive.SetActive(true);
  EXPECT_EQ(hiveAnimator.currentState(), "Buzz");

  Frames(3);
  // The default state replaces whatever was playing when the object was hidden.
  hiveAnimator.Play("Shake");
  hive.SetActive(false);
  hive.SetActive(true);
  EXPECT_EQ(hiveAnimator.currentState(), "Buzz");
  EXPECT_EQ(hiveAnimator.stateTime(), 0);

  // Without a default state, showing the object again keeps where it was.
  animator->Play("Sit");
  Frames(1);
  animator->object().SetActive(false);
  animator->object().SetActive(true);
  EXPECT_EQ(animator->currentState(), "Sit");
  EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace engine
