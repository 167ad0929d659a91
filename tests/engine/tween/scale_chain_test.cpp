#include "engine/tween/scale_chain.h"

#include <gtest/gtest.h>

#include "tween_fixture.h"

namespace engine {
namespace {

// A pop-in reaches each step's scale at the end of its time, then calls back once; killing
// the object's tweens ends the chain without the callback.
TEST_F(TweenTest, ScaleChainRunsItsStepsInTurnThenCallsBack) {
  Transform& box = NewTransform();
  box.SetLocalScale({0, 0});
  int done = 0;
  ScaleChain(tweens, box, {{{1.1f, 1.1f}, 0.25f}, {{1, 1}, 0.1f}}, [&] { ++done; });
  Frames(15);
  EXPECT_NEAR(box.localScale().x, 1.1f, 1e-4);
  EXPECT_EQ(done, 0);
  Frames(6);
  EXPECT_NEAR(box.localScale().y, 1.0f, 1e-4);
  EXPECT_EQ(done, 1);
  Frames(10);
  EXPECT_EQ(done, 1);

  ScaleChain(tweens, box, {{{0, 0}, 0.2f}, {{2, 2}, 0.2f}}, [&] { ++done; });
  Frames(3);
  tweens.Kill(box.object());
  Frames(60);
  EXPECT_EQ(done, 1);
  EXPECT_GT(box.localScale().x, 0.5f) << "stopped early in the first step";
}

}  // namespace
}  // namespace engine
