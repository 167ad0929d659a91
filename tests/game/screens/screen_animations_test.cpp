// The loading bar, the home screen's button animations and the sorting-layer setter.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/app/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "game/screens/sorting_layer_setter.h"
#include "screens_fixture.h"

namespace inkwall {
namespace {

class LoadingScreen : public ScreensFixture {
 protected:
  LoadingScreen() : ScreensFixture(Opening::Loading) {}
};

// The bar shows 0.2 from the first frame and fills in five steps; the game scene comes
// after the fifth wait, and its home screen takes a tap the frame after.
TEST_F(LoadingScreen, FillsInFiveStepsThenTheGameIsReady) {
  std::vector<float> fills;
  int frames = 0;
  while (!UINavigation::Instance() && frames < 120) {
    const float fill = Find("LoadingCanvas/BarBack/Bar").GetComponent<engine::Image>()->fillAmount();
    if (fills.empty() || fills.back() != fill) fills.push_back(fill);
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(fills.size(), 5u);
  for (size_t i = 0; i < fills.size(); ++i)
    EXPECT_NEAR(fills[i], 0.2f * static_cast<float>(i + 1), 1e-6) << i;
  EXPECT_NEAR(frames, 30, 1) << "half a second";
  Frames(1);
  EXPECT_TRUE(Shown("Home"));
  EXPECT_TRUE(Tap("PlayButton"));
  Frames(10);
  EXPECT_TRUE(Shown("Canvas"));
}

class HomeAnimations : public ScreensFixture {
 protected:
  engine::Color PlayColour() const { return Find("Home/PlayButton").GetComponent<engine::Image>()->color; }
  float Sparkle() const {
    return Find("Home/ShopButton/Sparkle").GetComponent<engine::Image>()->fillAmount();
  }
};

// The Play button's cycle flashes white and greys to 0.8 every 1.9 s or so; it ends for
// good the first time home is left.
TEST_F(HomeAnimations, PlayBreathesUntilHomeIsFirstLeft) {
  float lowest = 1, highest = 0;
  for (int frame = 0; frame < 150; ++frame) {
    lowest = std::min(lowest, PlayColour().r);
    highest = std::max(highest, PlayColour().r);
    Frames(1);
  }
  EXPECT_NEAR(lowest, 0.8f, 1e-4);
  EXPECT_EQ(highest, 1);

  EXPECT_TRUE(Tap("PlayButton"));
  Frames(25);
  EXPECT_TRUE(Tap("HomeButton"));
  Frames(25);
  ASSERT_TRUE(Shown("Home"));
  const engine::Color still = PlayColour();
  for (int frame = 0; frame < 150; ++frame) {
    Frames(1);
    EXPECT_EQ(PlayColour(), still) << frame;
  }
}

// The shop button's sparkle fills in ten steps 0.08 s apart, then rests five seconds.
TEST_F(HomeAnimations, TheShopSparkleFillsEveryFiveAndAHalfSeconds) {
  std::vector<float> fills;
  for (int frame = 0; frame < 60 * 7; ++frame) {
    if (fills.empty() || fills.back() != Sparkle()) fills.push_back(Sparkle());
    Frames(1);
  }
  ASSERT_GE(fills.size(), 12u);
  for (int i = 0; i < 10; ++i)
    EXPECT_NEAR(fills[static_cast<size_t>(i)], 0.1f * static_cast<float>(i + 1), 1e-5) << i;
  EXPECT_NEAR(fills[10], 0.1f, 1e-5) << "starts again";
}

TEST(SortingLayerSetter, TakesItsOwnLayerAndSetsChildrenOnlyWhenRecursive) {
  for (bool recursive : {false, true}) {
    engine::Scene scene;
    engine::Object& root = scene.CreateObject("Root");
    auto& own = root.AddComponent<engine::SpriteRenderer>();
    own.sortingLayer = "Actors";
    auto& child = scene.CreateObject("Child", &root.transform()).AddComponent<engine::SpriteRenderer>();
    child.sortingLayer = "Level";
    auto& setter = root.AddComponent<SortingLayerSetter>();
    EXPECT_EQ(setter.LayerName(), "Actors") << "its own renderer's layer, taken when it wakes";
    setter.recursive = recursive;
    setter.SetOrderInLayer(4);
    setter.SetLayerName("Effects");
    EXPECT_EQ(own.sortingLayer, "Effects");
    EXPECT_EQ(own.sortingOrder, 4);
    EXPECT_EQ(child.sortingLayer, recursive ? "Effects" : "Level") << recursive;
  }

  engine::Scene scene;
  engine::Object& later = scene.CreateObject("Later");
  auto& waiting = later.AddComponent<SortingLayerSetter>();
  waiting.waitForRenderer = true;
  waiting._layerName = "Hint";
  engine::RunFrame(scene, 1 / 60.0f);
  auto& added = later.AddComponent<engine::SpriteRenderer>();
  engine::RunFrame(scene, 1 / 60.0f);
  EXPECT_EQ(added.sortingLayer, "Hint");
  EXPECT_FALSE(waiting.enabled()) << "done once its renderer came";
}

}  // namespace
}  // namespace inkwall
