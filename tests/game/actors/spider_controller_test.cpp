// The spider: still on its thread while the player draws, a drop of five units and a climb
// back once the stroke is complete, and what it catches: the level's first catch is hauled
// up, later ones are only frozen.
#include "game/actors/spider_controller.h"

#include <gtest/gtest.h>

#include "engine/render/line_renderer.h"
#include "level_objects_fixture.h"

namespace inkwall {
namespace {

using engine::RigidbodyType2D;
using engine::Vec2;
using nlohmann::json;

// A spider whose body rests at `at` with its thread's top end 4 units above it.
json Spider(const std::string& name, Vec2 at) {
  return {
      {"name", name},
      {"components", {{{"type", "LineRenderer"}}}},
      {"children",
       {{{"name", "Top"}, {"transform", {{"position", {at.x, at.y + 4}}}}},
        {{"name", "Body"},
         {"tag", "spider"},
         {"transform", {{"position", {at.x, at.y}}}},
         {"components",
          {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}, {"freezeRotation", true}}}},
           {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.3}}}},
           {{"type", "SpiderController"},
            {"fields", {{"lvController", "."}, {"lineRenderer", name}, {"startPoint", name + "/Top"}}}}}}}}}};
}

std::string Spiders(std::initializer_list<std::pair<const char*, Vec2>> spiders) {
  json children = json::array();
  for (const auto& [name, at] : spiders) children.push_back(Spider(name, at));
  return children.dump();
}

TEST(Spider, DropsFiveUnitsAndClimbsBackToRestOnItsThread) {
  // Placed at 3 in a level scaled by 0.8 after it woke, as the game manager does: it hangs at 2.4.
  LevelObjectsFixture f(Spiders({{"Spider", {0, 3}}}), "{}", 0.8f);
  engine::Transform& spider = f.InLevel("Spider/Body").transform();
  auto& body = f.InLevel<engine::Rigidbody2D>("Spider/Body");
  auto& thread = f.InLevel<engine::LineRenderer>("Spider");
  f.RunFor(1);
  EXPECT_NEAR(spider.position().y, 2.4f, 1e-5f) << "still while the player draws";
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Static);

  f.CompleteStroke();
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Dynamic);
  f.RunFor(0.6f);
  EXPECT_NEAR(spider.position().y, -0.1f, 0.05f) << "linear: halfway down at half time";
  f.RunFor(0.6f);
  EXPECT_NEAR(spider.position().y, -2.6f, 0.02f);
  EXPECT_NEAR(thread.GetPosition(0).y, 7 * 0.8f, 1e-5f);
  EXPECT_EQ(thread.GetPosition(1), spider.position());
  f.RunFor(1.05f);
  EXPECT_NEAR(spider.position().y, 2.4f, 1e-4f) << "back where it hung";
  EXPECT_EQ(body.bodyType(), RigidbodyType2D::Static);
}

TEST(Spider, HaulsUpTheLevelsFirstCatchAndOnlyFreezesTheNext) {
  // The first catch is met 2 units down, the second 4 units down, by two spiders of one level.
  for (const char* first : {"drawingobject", "doge"}) {
    SCOPED_TRACE(first);
    const std::string second = std::string(first) == "doge" ? "drawingobject" : "doge";
    LevelObjectsFixture f(Spiders({{"First", {-2, 3}}, {"Second", {2, 3}}}));
    auto& early = f.AddBody(first, {-2, 0.5f}, 0.3f, RigidbodyType2D::Kinematic);
    auto& late = f.AddBody(second, {2, -1.5f}, 0.3f, RigidbodyType2D::Kinematic);
    f.CompleteStroke();
    f.RunFor(0.7f);
    EXPECT_EQ(early.bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(early.transform().parent(), &f.InLevel("First/Body").transform());
    EXPECT_TRUE(f.level->IsSpiderHit);
    f.RunFor(0.5f);
    EXPECT_EQ(late.bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(late.transform().parent(), &f.levelObject->transform()) << "only the first catch is carried";

    f.RunFor(1.5f);
    EXPECT_NEAR(f.InLevel("First/Body").transform().position().y, 3, 1e-3f);
    EXPECT_GT(early.transform().position().y, 0.5f + 1.5f) << "hauled up with the spider";
    EXPECT_NEAR(late.transform().position().y, -1.5f, 0.05f) << "frozen where it was caught";
  }
}

}  // namespace
}  // namespace inkwall
