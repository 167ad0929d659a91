#include "game/screens/ui_navigation.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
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
  EXPECT_EQ(UINavigation::Instance(), &nav);
}

}  // namespace
}  // namespace inkwall
