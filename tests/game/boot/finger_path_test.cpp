// The path the program's hint is drawn along: every corner, with evenly spaced points
// between corners far enough apart.
#include "game/boot/finger_path.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/support/vec_near.h"

namespace inkwall {
namespace {

using engine::Vec2;

// One row of the table below: the corners handed to FingerPath and the whole path expected back,
// with the corners themselves among its points.
struct PathCase {
  const char* name;
  std::vector<Vec2> corners;
  std::vector<Vec2> path;
  // GoogleTest finds this friend by argument-dependent lookup, so a failing case is shown by its
  // name and not as a dump of its bytes.
  friend void PrintTo(const PathCase& c, std::ostream* out) { *out << c.name; }
};

class FingerPathThrough : public testing::TestWithParam<PathCase> {};

TEST_P(FingerPathThrough, CornersWithTheStepsBetween) {
  const std::vector<Vec2> path = FingerPath(GetParam().corners);
  // This must stop the test on a mismatch, because the loop below indexes the expected points by
  // the size of the actual path.
  ASSERT_EQ(path.size(), GetParam().path.size());
  for (size_t i = 0; i < path.size(); ++i) EXPECT_TRUE(test_support::Near(path[i], GetParam().path[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Corners, FingerPathThrough,
    testing::Values(PathCase{"None", {}, {}},  //
                    PathCase{"One", {{1, 2}}, {{1, 2}}},
                    PathCase{"TheSameTwice", {{1, 1}, {1, 1}}, {{1, 1}, {1, 1}}},
                    PathCase{"TooCloseForAStepBetween", {{0, 0}, {0.2f, 0}}, {{0, 0}, {0.2f, 0}}},
                    // 1 / 0.12 is 8.3: eight steps of 0.125.
                    PathCase{"OneUnitInEighths",
                             {{0, 0}, {0, 1}},
                             {{0, 0},
                              {0, 0.125f},
                              {0, 0.25f},
                              {0, 0.375f},
                              {0, 0.5f},
                              {0, 0.625f},
                              {0, 0.75f},
                              {0, 0.875f},
                              {0, 1}}},
                    PathCase{"RoundACorner",
                             {{0, 0}, {0.5f, 0}, {0.5f, -0.5f}},
                             {{0, 0},
                              {0.125f, 0},
                              {0.25f, 0},
                              {0.375f, 0},
                              {0.5f, 0},
                              {0.5f, -0.125f},
                              {0.5f, -0.25f},
                              {0.5f, -0.375f},
                              {0.5f, -0.5f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FingerPath, StepsAlongASegmentAreEvenAndFrom0_12To0_24) {
  for (const float length : {0.25f, 0.37f, 1.0f, 5.0f, 12.3f}) {
    SCOPED_TRACE(length);
    // The direction (3, -4) has length 5 and normalises to (0.6, -0.8), so the segment is exactly
    // as long as the loop asks, up to rounding, and runs along neither axis.
    const Vec2 from{-1, 2}, to = from + length * glm::normalize(Vec2{3, -4});
    const std::vector<Vec2> path = FingerPath({from, to});
    // Even the shortest length has room for a point between: 0.25 / 0.12 is 2.08, so two steps and
    // three points.
    ASSERT_GE(path.size(), 3u);
    // The ends must equal the corners exactly, while the steps between are only held to within
    // 1e-4.
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    // A path of n points has n - 1 steps. For 0.37 that is three steps of about 0.123, since 0.37
    // / 0.12 is 3.08 and a fourth step would bring them under 0.12.
    const float step = length / static_cast<float>(path.size() - 1);
    EXPECT_GE(step, 0.12f);
    EXPECT_LT(step, 0.24f);
    for (size_t i = 1; i < path.size(); ++i)
      EXPECT_NEAR(glm::distance(path[i - 1], path[i]), step, 1e-4f) << i;
  }
}

TEST(FingerPath, APathTooLongForItsPointsGetsLongerStepsNeverMorePoints) {
  // The two segments are about 28,284 and 20,000 units long, which at 0.12 a step would take some
  // 402,000 points.
  const std::vector<Vec2> corners = {{-10'000, -10'000}, {10'000, 10'000}, {10'000, -10'000}};
  EXPECT_GT(FingerPathPoints(corners), 100'000);
  const std::vector<Vec2> path = FingerPath(corners);
  EXPECT_LE(path.size(), kMostFingerPoints);
  // The lower bound shows that the limit is nearly used up by longer steps, so a path that simply
  // dropped its points between corners would fail here.
  EXPECT_GT(path.size(), kMostFingerPoints - 10);
  EXPECT_EQ(path.front(), corners[0]);
  EXPECT_EQ(path.back(), corners[2]);

  // Corners so far apart their distance is no number: nothing between them.
  const float far = std::numeric_limits<float>::max();
  // The difference of the two x values overflows a float to infinity, so no count of steps can be
  // worked out from it and just the two corners remain.
  EXPECT_EQ(FingerPath({{-far, 0}, {far, 0}}).size(), 2u);
}

}  // namespace
}  // namespace inkwall
