/*
 * Checks how a canvas scales with the screen and how rectangles are laid out in it. Anchors,
 * pivot, offset and size are given in canvas units, and the resulting screen rectangles are
 * compared in pixels as a lower-left corner and a size. No frames are run: each rectangle is asked
 * for straight after its inputs change.
 */
#include "engine/ui/canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/scoped_screen_size.h"

namespace engine {
namespace {

TEST(Canvas, ScaleFactorBlendsWidthAndHeightOnALogScale) {
  struct Case {
    int width, height;
    float match, scale;
  };
  // At 720 x 1280 the scale is 1. For 720 x 2560 the ratios are 1 and 2, and match 0.5 gives the
  // square root of 2, about 1.414, where a plain average would give 1.5.
  const Case cases[] = {
      {720, 1280, 0.5f, 1},
      {1440, 2560, 0.5f, 2},
      {1080, 1920, 0.0f, 1.5f},
      {1080, 1920, 1.0f, 1.5f},
      {720, 2560, 0.5f, std::sqrt(2.0f)},  // twice as tall: half way between 1 and 2 on a log scale
      {720, 2560, 0.0f, 1},
      {720, 2560, 1.0f, 2},
      {360, 1280, 0.5f, std::sqrt(0.5f)},
  };
  Scene scene;
  auto& canvas = scene.CreateObject("Canvas").AddComponent<Canvas>();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", match " << c.match);
    test_support::ScopedScreenSize screen(c.width, c.height);
    canvas.matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas.scaleFactor(), c.scale, 1e-5f);
    EXPECT_NEAR(canvas.size().x * c.scale, c.width, 1e-3f);
  }
}

// A canvas on a screen twice the reference, so canvas units are two pixels each.
class RectLayoutTest : public ::testing::Test {
 protected:
  RectTransform& Element(const char* name, Transform& parent) {
    return scene.CreateObject(name, &parent).AddComponent<RectTransform>();
  }

  // Members are built in this order: the screen size is in place before the scene and canvas
  // exist, and the two references need the scene.
  test_support::ScopedScreenSize screen{1440, 2560};
  Scene scene;
  Object& canvas = scene.CreateObject("Canvas");
  Canvas& canvasComponent = canvas.AddComponent<Canvas>();
};

TEST_F(RectLayoutTest, AnchorsPivotAndOffsetPlaceAnElementInTheCanvas) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect screen;
  };
  // The size is the span between the anchors plus sizeDelta: the stretched case has 720 - 40 by
  // 1280 - 40 units, or 1360 by 2480 pixels. For the top-right case the pivot lies at (715, 1275)
  // units, or (1430, 2550) pixels, and taking off 120 by 160 gives the corner (1310, 2390).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {{620, 1230}, {200, 100}}},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 100}, {{20, 40}, {200, 200}}},
      {"top-right, pivot at its top-right",
       {1, 1},
       {1, 1},
       {1, 1},
       {-5, -5},
       {60, 80},
       {{1310, 2390}, {120, 160}}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -40}, {{40, 40}, {1360, 2480}}},
      {"a bar along the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}, {{0, 2340}, {1440, 200}}},
  };
  RectTransform& element = Element("element", canvas.transform());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    element.anchorMin = c.anchorMin;
    element.anchorMax = c.anchorMax;
    element.pivot = c.pivot;
    element.anchoredPosition = c.anchoredPosition;
    element.sizeDelta = c.sizeDelta;
    EXPECT_EQ(element.screenRect(), c.screen);
  }
}

TEST_F(RectLayoutTest, ChildrenLayOutInTheirParentAndScaleWithIt) {
  RectTransform& panel = Element("panel", canvas.transform());
  panel.anchorMin = panel.anchorMax = {0, 0};
  panel.pivot = {0, 0};
  panel.anchoredPosition = {100, 200};
  panel.sizeDelta = {400, 300};
  // A grouping object without a RectTransform passes its parent's rectangle through.
  Object& group = scene.CreateObject("group", &panel.transform());
  // The group's own scale must have no effect on the badge, or its 80 pixels would become 400.
  group.transform().SetLocalScale({5, 5});
  RectTransform& badge = Element("badge", group.transform());
  badge.anchorMin = badge.anchorMax = {1, 1};
  badge.sizeDelta = {40, 40};
  // The panel's top-right corner is at (500, 500) units, or (1000, 1000) pixels, and the badge of
  // 80 pixels is centred on it.
  EXPECT_EQ(badge.screenRect(), (Rect{{960, 960}, {80, 80}}));

  // Halving the panel about its lower-left pivot halves the badge's distance from it too.
  panel.transform().SetLocalScale({0.5f, 0.5f});
  // The corner is now at (100 + 200, 200 + 150) units, or (600, 700) pixels, and the badge is 40
  // pixels wide.
  EXPECT_EQ(badge.screenRect(), (Rect{{580, 680}, {40, 40}}));

  // A badge flipped by its own scale still covers the same rectangle.
  panel.transform().SetLocalScale({1, 1});
  badge.transform().SetLocalScale({-1, 1});
  // The size must stay positive despite the negative scale.
  EXPECT_EQ(badge.screenRect(), (Rect{{960, 960}, {80, 80}}));
}

TEST(RectLayout, WithoutACanvasTheScreenIsTheRootAtScaleOne) {
  test_support::ScopedScreenSize screen(1440, 2560);
  Scene scene;
  auto& loose = scene.CreateObject("loose").AddComponent<RectTransform>();
  loose.sizeDelta = {100, 100};
  EXPECT_EQ(loose.canvas(), nullptr);
  // The element is centred on (720, 1280), and its 100 units are 100 pixels.
  EXPECT_EQ(loose.screenRect(), (Rect{{670, 1230}, {100, 100}}));
}

}  // namespace
}  // namespace engine
