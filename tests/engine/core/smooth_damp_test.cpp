// The critically damped follow: it closes in on a still goal without passing it, faster with
// a shorter smoothing time, and a zero step moves nothing.
#include "engine/core/smooth_damp.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Steps of 1/60 s from x = 0 toward x = 10; the x after each second.
std::vector<float> Follow(float smoothTime, int seconds) {
  Vec2 at{0, 0}, velocity{0, 0};
  std::vector<float> xs;
  for (int s = 0; s < seconds; ++s) {
    for (int i = 0; i < 60; ++i) at = SmoothDamp(at, {10, 0}, velocity, smoothTime, 1 / 60.0f);
    xs.push_back(at.x);
  }
  return xs;
}

TEST(SmoothDamp, ClosesInOnAStillGoalWithoutPassingIt) {
  const auto quick = Follow(0.15f, 3), slow = Follow(1, 3);
  EXPECT_NEAR(quick[0], 10, 0.01f);
  EXPECT_LT(slow[0], 9);
  for (size_t i = 0; i < slow.size(); ++i) {
    EXPECT_LE(slow[i], 10);
    if (i > 0) {
      EXPECT_GE(slow[i], slow[i - 1]);
    }
  }
  EXPECT_NEAR(slow.back(), 10, 0.2f);
}

TEST(SmoothDamp, AZeroStepMovesNothing) {
  Vec2 velocity{3, 0};
  EXPECT_EQ(SmoothDamp({1, 2}, {10, 0}, velocity, 0.15f, 0), (Vec2{1, 2}));
  EXPECT_EQ(velocity, (Vec2{3, 0}));
}

}  // namespace
}  // namespace engine
