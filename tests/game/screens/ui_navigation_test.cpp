#include "game/screens/ui_navigation.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_input.h"
#include "screens_fixture.h"
#include "tests/support/active_scene.h"

namespace inkwall {
namespace {

TEST(UINavigation, TouchIsClearOnlyAtSevenTenthsFromEveryInLevelButton) {
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  auto& nav = scene.CreateObject("UINavigation").AddComponent<UINavigation>();
  auto& replay = scene.CreateObject("Replay");
  replay.transform().SetPosition({0, 0});
  auto& skip = scene.CreateObject("Skip");
  skip.transform().SetPosition({-3, 7});
  EXPECT_TRUE(nav.IsOverButton({0, 0})) << "no buttons: always clear";
  nav.buttonsIngame = {replay.handle(), skip.handle()};

  struct Case {
    engine::Vec2 touch;
    bool clear;
  };
  for (const Case& c : {Case{{0, 0.69f}, false}, Case{{0.7f, 0}, true}, Case{{-3.69f, 7}, false},
                        Case{{0, 7}, true}, Case{{0, 0}, false}}) {
    EXPECT_EQ(nav.IsOverButton(c.touch), c.clear) << c.touch.x << "," << c.touch.y;
  }
  skip.SetActive(false);
  EXPECT_TRUE(nav.IsOverButton({-3, 7})) << "a hidden button guards nothing";
  EXPECT_EQ(UINavigation::Instance(), &nav);
}

// The shipped game screen with a level in play: each in-level button guards the world point
// under the middle of its picture, where a press lands on that very button, and nothing
// else; the middle of the sky is free to draw in.
class InLevelButtons : public ScreensFixture {};

TEST_F(InLevelButtons, GuardWhereTheyAreDrawn) {
  session->PlayLevel(1);
  Frames(2);
  const engine::Camera& camera = *engine::Camera::MainOf(scene());
  struct Row {
    const char* button;
    engine::Vec2 drawnAt;  // the world point under its middle on the reference screen
  };
  const Row rows[] = {
      {"Canvas/HintButton", {-3.625f, 7.375f}},      {"Canvas/BackButton", {-3.625f, -5.875f}},
      {"Canvas/ReplayButton", {3.625f, 7.375f}},     {"Canvas/HomeButton", {2.125f, 7.375f}},
      {"Canvas/GameAddCoinButton", {3.875f, 5.65f}},
  };
  ASSERT_EQ(navigation().buttonsIngame.size(), std::size(rows));
  for (const Row& row : rows) {
    SCOPED_TRACE(row.button);
    const engine::Button* pressed = session->run().ui().ButtonAt(camera.WorldToScreenPoint(row.drawnAt));
    ASSERT_NE(pressed, nullptr);
    EXPECT_EQ(&pressed->object(), &Find(row.button)) << "a press there lands on the button";
    EXPECT_FALSE(navigation().IsOverButton(row.drawnAt));
    EXPECT_FALSE(navigation().IsOverButton(row.drawnAt + engine::Vec2{0.49f, -0.49f}));
    EXPECT_TRUE(navigation().IsOverButton(row.drawnAt + engine::Vec2{0, -0.75f}));
  }
  for (const engine::Vec2 sky : {engine::Vec2{0, 0}, engine::Vec2{0.7f, 0}, engine::Vec2{-0.6f, 0.3f}})
    EXPECT_TRUE(navigation().IsOverButton(sky)) << sky.x << "," << sky.y;

  // The first level hides its hint button: its place is free.
  session->PlayLevel(0);
  Frames(2);
  ASSERT_FALSE(Shown("Canvas/HintButton"));
  EXPECT_TRUE(navigation().IsOverButton({-3.625f, 7.375f}));
}

}  // namespace
}  // namespace inkwall
