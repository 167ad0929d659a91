#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

class EaseCurve : public testing::TestWithParam<EasePoint> {};

TEST_P(EaseCurve, PassesThroughPoint) {
  const EasePoint& p = GetParam();
  EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Points, EaseCurve,
                         testing::Values(EasePoint{Ease::Linear, 0.25f, 0.25f},       //
                                         EasePoint{Ease::InQuad, 0.5f, 0.25f},        //
                                         EasePoint{Ease::OutQuad, 0.5f, 0.75f},       //
                                         EasePoint{Ease::OutQuad, 0.25f, 0.4375f},    //
                                         EasePoint{Ease::InOutQuad, 0.25f, 0.125f},   //
                                         EasePoint{Ease::InOutQuad, 0.75f, 0.875f},   //
                                         EasePoint{Ease::OutBack, 0.5f, 1.0876975f},  // overshoots
                                         EasePoint{Ease::InFlash, 0.375f, 0.125f},    // fast ease-in
                                         EasePoint{Ease::InFlash, 0.75f, 1.0f},       // arrived
                                         EasePoint{Ease::InFlash, 0.875f, 0.5f}));    // the flash

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndClampsOutside) {
  for (Ease ease :
       {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutBack, Ease::InFlash}) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(Evaluate(ease, 0), 0);
    EXPECT_EQ(Evaluate(ease, 1), 1);
    EXPECT_EQ(Evaluate(ease, -0.5f), 0);
    EXPECT_EQ(Evaluate(ease, 2), 1);
    // Close to the ends the curves are close to their ends: no jump at the last frame.
    EXPECT_NEAR(Evaluate(ease, 0.001f), 0, 0.01f);
    EXPECT_NEAR(Evaluate(ease, 0.999f), 1, 0.01f);
  }
}

}  // namespace
}  // namespace engine
