#include "game/drawing/stroke_outline.h"

#include <gtest/gtest.h>

#include "game/drawing/stroke_band.h"

namespace inkwall {
namespace {

using engine::Vec2;

TEST(StrokeOutline, StraightStrokeGivesTheBandAlongBothSides) {
  // Drawn left to right, width 0.2 at both ends: one side runs along y + 0.1 from the last
  // sample back to the first, the other along y - 0.1 forward to the last.
  const std::vector<Vec2> samples = {{0, 1}, {1, 1}, {2, 1}, {3, 1}};
  float lastAngle = 0;
  StrokeBand band;
  band.BuildAtRelease(samples, 0.2f, 0.2f, lastAngle);
  const std::vector<Vec2> outline = band.Outline();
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
  StrokeBand band;
  float angle = 0;
  band.RefreshWhileDrawing(points, 0.4f, 0.4f, angle);
  std::vector<Vec2> outline = band.Outline();
  EXPECT_EQ(angle, 1.5707964f);
  // The newest point's two outline points lie straight below and above it.
  EXPECT_FLOAT_EQ(outline[0].y, 0.8f);
  EXPECT_FLOAT_EQ(outline[3].y, 1.2f);
  EXPECT_NEAR(outline[0].x, 1.0f, 1e-6f);
  EXPECT_EQ(outline[0].x, 1.0f - std::cos(1.5707964f) * 0.2f);

  float last = angle;
  band.BuildAtRelease(points, 0.4f, 0.4f, last);
  outline = band.Outline();
  EXPECT_FLOAT_EQ(last, std::atan2(-1.0f, -1.0f) + 1.5707964f);
  EXPECT_NEAR(outline[0].x - outline[3].x, 2 * 0.2f * std::cos(last) * -1, 1e-6f);
}

TEST(StrokeBand, GrowingOneByOneGivesTheSameOutlineAsARebuild) {
  // A wavy stroke, tapered and not: the kept sides must equal a fresh build at every step.
  for (float widthEnd : {0.3f, 0.1f}) {
    std::vector<Vec2> points;
    StrokeBand growing;
    float growingAngle = 0;
    for (int i = 0; i < 40; ++i) {
      points.push_back({i * 0.1f, std::sin(i * 0.5f)});
      growing.RefreshWhileDrawing(points, 0.3f, widthEnd, growingAngle);
      StrokeBand fresh;
      float freshAngle = 0;
      fresh.RefreshWhileDrawing(points, 0.3f, widthEnd, freshAngle);
      ASSERT_EQ(growing.Outline(), fresh.Outline()) << "after point " << i;
      EXPECT_EQ(growingAngle, freshAngle);
    }
  }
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
