// A level's hint shows its points in its line, laid over a honey band in a dark casing that
// follow the same points, beneath it, and hide with it.
#include "game/level/hint_stroke.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/line_renderer.h"

namespace inkwall {
namespace {

TEST(HintStroke, ShowsItsPointsOverABandInACasing) {
  engine::Scene scene;
  engine::Object& hint = scene.CreateObject("Hint");
  // Woken once content has set its fields, as a level's objects are.
  hint.SetActive(false);
  auto& line = hint.AddComponent<engine::LineRenderer>();
  line.startWidth = line.endWidth = 0.12f;
  line.sortingLayer = "Hint";
  const std::vector<engine::Vec2> points{{0, 0}, {1, 1}, {2, 0}};
  hint.AddComponent<HintStroke>().points = points;
  hint.SetActive(true);
  EXPECT_EQ(line.positions(), points);
  EXPECT_FALSE(line.useWorldSpace) << "the points are the level's own";

  struct Under {
    const char* name;
    float width;
    int order;
  };
  for (const Under& under : {Under{"Band", 0.19f, -1}, Under{"Casing", 0.25f, -2}}) {
    SCOPED_TRACE(under.name);
    engine::Transform* found = hint.transform().Find(under.name);
    ASSERT_NE(found, nullptr);
    const auto* drawn = found->object().GetComponent<engine::LineRenderer>();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->positions(), points);
    EXPECT_FALSE(drawn->useWorldSpace);
    EXPECT_NEAR(drawn->startWidth, under.width, 1e-5f);
    EXPECT_NEAR(drawn->endWidth, under.width, 1e-5f);
    EXPECT_EQ(drawn->sortingLayer, "Hint");
    EXPECT_EQ(drawn->sortingOrder, under.order) << "beneath the line";
  }
  EXPECT_EQ(hint.transform().Find("Casing")->object().GetComponent<engine::LineRenderer>()->startColor,
            HintStroke::kCasingColor);
  hint.SetActive(false);
  EXPECT_FALSE(hint.transform().Find("Casing")->object().activeInHierarchy());
}

}  // namespace
}  // namespace inkwall
