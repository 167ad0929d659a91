#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

class LineDrawing : public RenderFixture {
 protected:
  LineRenderer& AddLine(std::vector<Vec2> points, float startWidth, float endWidth) {
    auto& line = scene.CreateObject("Line").AddComponent<LineRenderer>();
    line.SetPositions(std::move(points));
    line.startWidth = startWidth;
    line.endWidth = endWidth;
    line.startColor = line.endColor = {0, 0, 0, 1};
    return line;
  }
  bool Drawn(Vec2 world) const { return !SameColor(At(PixelOf(world)), kBackground); }
  // How many pixels of the column through x are not background.
  int ColumnCoverage(Vec2 world) const {
    const int x = PixelOf(world).x;
    int covered = 0;
    for (int y = 0; y < frame->h; ++y) covered += !SameColor(At(x, y), kBackground);
    return covered;
  }
};

TEST_F(LineDrawing, WidthAndColourRunFromStartToEnd) {
  LineRenderer& line = AddLine({{-3, 0}, {0, 0}, {3, 0}}, 1, 0.2f);
  line.startColor = {1, 0, 0, 1};
  line.endColor = {0, 0, 1, 1};
  Render();
  Save("line-taper");
  // 1 unit is 80 pixels at the start point, 0.2 is 16 at the end, 0.6 is 48 at the middle point.
  EXPECT_NEAR(ColumnCoverage({-3, 0}), 80, 2);
  EXPECT_NEAR(ColumnCoverage({0, 0}), 48, 2);
  EXPECT_NEAR(ColumnCoverage({3, 0}), 16, 2);
  EXPECT_TRUE(SameColor(At(PixelOf({-3, 0})), {255, 0, 0, 255}));
  EXPECT_TRUE(SameColor(At(PixelOf({0, 0})), {128, 0, 128, 255}));
  EXPECT_TRUE(SameColor(At(PixelOf({3, 0})), {0, 0, 255, 255}));
}

TEST_F(LineDrawing, CapsAndJoinsAreRound) {
  AddLine({{-2, 0}, {0, 0}, {0, 2}}, 0.5f, 0.5f);
  Render();
  Save("line-join");
  // The start cap reaches 0.25 beyond the first point along the line, not at its corners.
  EXPECT_TRUE(Drawn({-2.2f, 0}));
  EXPECT_FALSE(Drawn({-2.2f, 0.2f}));
  // Outside the corner only the round join covers: near it yes, at a mitre's tip no.
  EXPECT_TRUE(Drawn({0.15f, -0.15f}));
  EXPECT_FALSE(Drawn({0.22f, -0.22f}));
  EXPECT_TRUE(Drawn({0, 2.2f}));
}

TEST_F(LineDrawing, LocalPointsMoveAndTurnWithTheObject) {
  LineRenderer& line = AddLine({{0, 0}, {2, 0}}, 0.2f, 0.2f);
  line.useWorldSpace = false;
  line.transform().SetPosition({1, 3});
  line.transform().SetRotation(90);
  Render();
  EXPECT_TRUE(Drawn({1, 4}));
  EXPECT_TRUE(Drawn({1, 5}));
  EXPECT_FALSE(Drawn({2, 3}));
  EXPECT_FALSE(Drawn({0, 0}));
}

TEST_F(LineDrawing, TranslucentLineCoversEvenlyAtItsPoints) {
  def.background = {0, 0, 0, 1};
  LineRenderer& line = AddLine({{-2, 0}, {0, 0}, {2, 1}}, 0.5f, 0.5f);
  line.startColor = line.endColor = {1, 1, 1, 0.7f};
  Render();
  // White at 70% over black, once: 179 along a segment and at a point where it bends.
  const SDL_Color once{179, 179, 179, 255};
  EXPECT_TRUE(SameColor(At(PixelOf({-1, 0})), once, 2));
  EXPECT_TRUE(SameColor(At(PixelOf({0, 0})), once, 2));
  EXPECT_TRUE(SameColor(At(PixelOf({-2, 0})), once, 2));
}

TEST_F(LineDrawing, OnePointIsADotAndNoPointsNothing) {
  AddLine({{2, 2}}, 0.5f, 0.1f);
  AddLine({}, 1, 1);
  Render();
  EXPECT_NEAR(ColumnCoverage({2, 2}), 40, 2);
  EXPECT_EQ(ColumnCoverage({-2, 0}), 0);
}

}  // namespace
}  // namespace engine
