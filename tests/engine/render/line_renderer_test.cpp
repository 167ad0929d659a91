/*
 * Checks where a LineRenderer's points end up in the world and how its point list reacts to
 * resizing and bad indices. Points are stored as given, and pointsToWorld places them, either
 * unchanged or through the object's transform and its parents. Out-of-range access logs and leaves
 * the list alone.
 */
#include "engine/render/line_renderer.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "tests/support/log_capture.h"
#include "tests/support/vec_near.h"

namespace engine {
namespace {

// The line's points in the world, as the painter places them.
std::vector<Vec2> WorldPoints(const LineRenderer& line) {
  std::vector<Vec2> world;
  for (Vec2 p : line.positions()) world.push_back(line.pointsToWorld().Apply(p));
  return world;
}

// The size check leaves only this helper when it fails, which is enough to keep the loop within
// both lists.
void ExpectPointsNear(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i)
    EXPECT_TRUE(test_support::Near(actual[i], expected[i])) << "point " << i;
}

TEST(LineRenderer, LocalPointsFollowAMovedTurnedScaledParent) {
  Scene scene;
  Object& parent = scene.CreateObject("parent");
  parent.transform().SetPosition({10, 5});
  parent.transform().SetLocalScale({2, 3});
  Object& stroke = scene.CreateObject("stroke", &parent.transform());
  stroke.transform().SetLocalPosition({1, 0});
  stroke.transform().SetLocalRotation(90);
  auto& line = stroke.AddComponent<LineRenderer>();
  line.SetPositions({{0, 0}, {1, 0}, {0, 2}});

  // Compared exactly, without a tolerance, because world-space points must not pass through any
  // rounding.
  EXPECT_EQ(WorldPoints(line), line.positions()) << "world-space points are kept as they are";

  // The second point, (1, 0), turns to (0, 1), moves by the local position to (1, 1), scales to
  // (2, 3) and ends at (12, 8).
  line.useWorldSpace = false;
  // Stroke space: turned a quarter, then parent scale (2, 3), then the parent's offset.
  ExpectPointsNear(WorldPoints(line), {{12, 5}, {12, 8}, {8, 5}});
}

TEST(LineRenderer, CountKeepsPointsAndRefusesIndicesOutsideIt) {
  Scene scene;
  auto& line = scene.CreateObject("line").AddComponent<LineRenderer>();
  line.SetPositions({{1, 1}, {2, 2}, {3, 3}});
  line.SetPositionCount(2);
  // Growing again fills with zeros; the point (3, 3) cut off by the smaller count does not return.
  line.SetPositionCount(4);
  EXPECT_EQ(line.positions(), (std::vector<Vec2>{{1, 1}, {2, 2}, {0, 0}, {0, 0}}));
  line.SetPosition(3, {7, 8});
  EXPECT_EQ(line.GetPosition(3), Vec2(7, 8));

  test_support::LogCapture log;
  line.SetPosition(4, {9, 9});
  line.SetPosition(-1, {9, 9});
  // Reading outside the list logs as well and gives zero, making three log lines with the two
  // refused writes.
  EXPECT_EQ(line.GetPosition(4), Vec2(0, 0));
  EXPECT_EQ(log.lines.size(), 3u);
  EXPECT_TRUE(log.Contains("LineRenderer.SetPosition on 'line': index 4 outside 0..3"));
  EXPECT_EQ(line.positionCount(), 4);

  // A negative count is taken as zero and empties the line.
  line.SetPositionCount(-2);
  EXPECT_EQ(line.positionCount(), 0);
}

}  // namespace
}  // namespace engine
