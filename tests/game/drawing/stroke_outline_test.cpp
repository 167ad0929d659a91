#include <gtest/gtest.h>

#include "game/drawing/stroke_outline.h"

namespace inkwall {
namespace {

using engine::Vec2;

TEST(StrokeOutline, StraightStrokeGivesTheBandAlongBothSides) {
  // Drawn left to right, width 0.2 at both ends: one side runs along y + 0.1 from the last
  // sample back to the first, the other along y - 0.1 forward to the last.
  const std::vector<Vec2> samples = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
  float lastAngle = 0;
  std::vector<Vec2> outline;
  StrokeOutline::BuildAtRelease(samples, 0.2f, 0.2f, lastAngle, outline);
  ASSERT_EQ(outline.size(), 8u);
  const std::vector<Vec2> expected = {{3, 1.1f}, {2, 1.1f}, {1, 1.1f}, {0, 1.1f},
                                      {0, 0.9f}, {1, 0.9f}, {2, 0.9f}, {3, 0.9f}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(outline[i].x, expected[i].x, 1e-6f) << i;
    EXPECT_FLOAT_EQ(outline[i].y, expected[i].y) << i;
  }
  EXPECT_FLOAT_EQ(lastAngle, 3 * StrokeOutline::kQuarterTurn);
}

TEST(StrokeOutline, NewestPointIsCutVerticallyWhileDrawingAndFollowsItsSegmentAtRelease) {
  const std::vector<Vec2> points = {{0, 0}, {1, 1}};  // drawn up and to the right
  std::vector<Vec2> outline;
  const float angle = StrokeOutline::BuildWhileDrawing(points, 0.4f, 0.4f, outline);
  EXPECT_EQ(angle, 1.5707964f);
  // The newest point's two outline points lie straight below and above it.
  EXPECT_FLOAT_EQ(outline[0].y, 0.8f);
  EXPECT_FLOAT_EQ(outline[3].y, 1.2f);
  EXPECT_NEAR(outline[0].x, 1.0f, 1e-6f);
  EXPECT_EQ(outline[0].x, 1.0f - std::cos(1.5707964f) * 0.2f);

  float last = angle;
  StrokeOutline::BuildAtRelease(points, 0.4f, 0.4f, last, outline);
  EXPECT_FLOAT_EQ(last, std::atan2(-1.0f, -1.0f) + 1.5707964f);
  EXPECT_NEAR(outline[0].x - outline[3].x, 2 * 0.2f * std::cos(last) * -1, 1e-6f);
}

TEST(StrokeOutline, WidthTapersByIndexFromStartToEnd) {
  struct Case {
    int index, last;
    float width;
  };
  for (const Case& c : {Case{0, 4, 0.1f}, Case{2, 4, 0.3f}, Case{4, 4, 0.5f}, Case{0, 0, 0.1f}}) {
    EXPECT_FLOAT_EQ(StrokeOutline::Width(c.index, c.last, 0.1f, 0.5f), c.width) << c.index << "/" << c.last;
  }
}

}  // namespace
}  // namespace inkwall
