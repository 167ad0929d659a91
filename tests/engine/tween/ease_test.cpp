/*
 * Pins down the easing curves as plain functions of a time t. A parameterised suite checks single
 * points on each curve, and a second test checks the ends that the curves share. The exact value
 * at 1 lets a tween that uses a curve finish on its target without a remainder.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

struct EasePoint {
  const char* name;
  Ease ease;
  float t;
  float expected;
  // GoogleTest finds this by argument-dependent lookup and prints a failing point's name instead
  // of its raw bytes.
  friend void PrintTo(const EasePoint& p, std::ostream* out) { *out << p.name; }
};

class EaseCurve : public testing::TestWithParam<EasePoint> {};

TEST_P(EaseCurve, PassesThroughPoint) {
  const EasePoint& p = GetParam();
  EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f);
}

// The quadratic points follow from squares: OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375, and
// InOutQuad at 0.75 is 1 - 2 * 0.25 * 0.25 = 0.875. InFlash is at 1 by 0.75 and down to 0.5 at
// 0.875, so it has to rise again before the end. The names become part of the test names, so they
// must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Points, EaseCurve,
                         testing::Values(EasePoint{"LinearAtAQuarter", Ease::Linear, 0.25f, 0.25f},
                                         EasePoint{"InQuadAtHalf", Ease::InQuad, 0.5f, 0.25f},
                                         EasePoint{"OutQuadAtHalf", Ease::OutQuad, 0.5f, 0.75f},
                                         EasePoint{"OutQuadAtAQuarter", Ease::OutQuad, 0.25f, 0.4375f},
                                         EasePoint{"InOutQuadAtAQuarter", Ease::InOutQuad, 0.25f, 0.125f},
                                         EasePoint{"InOutQuadAtThreeQuarters", Ease::InOutQuad, 0.75f,
                                                   0.875f},
                                         EasePoint{"OutBackOvershoots", Ease::OutBack, 0.5f, 1.0876975f},
                                         EasePoint{"InFlashEasesInFast", Ease::InFlash, 0.375f, 0.125f},
                                         EasePoint{"InFlashHasArrived", Ease::InFlash, 0.75f, 1.0f},
                                         EasePoint{"InFlashFlashes", Ease::InFlash, 0.875f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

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
