// The moving props: shuttles that start with the stroke and go out and back (again and
// again, or once), objects that hang still until the stroke is complete and then fall, and
// effects that remove themselves three seconds after they appear.
#include <gtest/gtest.h>

#include "game/actors/auto_release_fx.h"
#include "game/actors/shuttle.h"
#include "level_objects_fixture.h"

namespace inkwall {
namespace {

using engine::RigidbodyType2D;
using engine::Vec2;
using nlohmann::json;
using F = LevelObjectsFixture;

json Shuttle(const char* type, bool loop) {
  return {{"name", "Platform"},
          {"transform", {{"position", {1, 2}}}},
          {"components",
           {{{"type", "Rigidbody2D"}, {"fields", {{"bodyType", "Kinematic"}}}},
            {{"type", "BoxCollider2D"}},
            {{"type", type},
             {"fields", {{"lvController", "."}, {"endValue", -3}, {"time", 2}, {"loop", loop}}}}}}};
}

TEST(Shuttle, GoesOutAndBackFromTheStrokeOnAgainAndAgainOrOnce) {
  struct Case {
    const char* type;
    bool loop;
  };
  for (const Case& c : {Case{"MoveY", true}, Case{"MoveY", false}, Case{"MoveX", true}}) {
    SCOPED_TRACE(testing::Message() << c.type << (c.loop ? " looping" : " once"));
    // Placed at (1, 2) in a level scaled by 0.8 after it woke, as the game manager does.
    F f(json::array({Shuttle(c.type, c.loop)}).dump(), "{}", 0.8f);
    engine::Transform& platform = f.InLevel("Platform").transform();
    const bool alongX = std::string(c.type) == "MoveX";
    const auto along = [&] { return alongX ? platform.position().x : platform.position().y; };
    const float start = alongX ? 0.8f : 1.6f;
    f.RunFor(1);
    EXPECT_NEAR(along(), start, 1e-5f) << "nothing moves before the stroke is complete";
    f.CompleteStroke();
    f.RunFor(1);
    EXPECT_NEAR(along(), (start - 3) / 2, 0.05f) << "linear";
    f.RunFor(1);
    EXPECT_NEAR(along(), -3, 1e-3f);
    f.RunFor(2);
    EXPECT_NEAR(along(), start, 1e-3f) << "back every 4 seconds";
    f.RunFor(2);
    EXPECT_NEAR(along(), c.loop ? -3 : start, 1e-3f);
    f.RunFor(2);
    EXPECT_NEAR(along(), start, 1e-3f);
    EXPECT_EQ(f.tweens.activeCount(), c.loop ? 1 : 0);
  }
}

TEST(DroppingObjects, HangStillWhileThePlayerDrawsAndFallOnceTheStrokeIsComplete) {
  for (const char* type : {"SpikeController", "BoxController"}) {
    SCOPED_TRACE(type);
    // Authored as dynamic: the box holds itself still; a spike's content makes it static.
    const bool spike = std::string(type) == "SpikeController";
    F f(json::array({{{"name", "Thing"},
                      {"transform", {{"position", {0, 3}}}},
                      {"components",
                       {{{"type", "Rigidbody2D"}, {"fields", {{"bodyType", spike ? "Static" : "Dynamic"}}}},
                        {{"type", "BoxCollider2D"}},
                        {{"type", type}, {"fields", {{"lvController", "."}}}}}}}})
            .dump());
    auto& body = f.InLevel<engine::Rigidbody2D>("Thing");
    f.RunFor(1);
    EXPECT_EQ(body.bodyType(), RigidbodyType2D::Static);
    EXPECT_EQ(body.transform().position(), (Vec2{0, 3}));
    f.CompleteStroke();
    EXPECT_EQ(body.bodyType(), RigidbodyType2D::Dynamic);
    f.RunFor(0.5f);
    EXPECT_LT(body.transform().position().y, 2);
  }
}

TEST(AutoReleaseFX, AnEffectLeftAloneGoesAfterThreeSecondsAndOneDestroyedEarlierSimplyGoesEarlier) {
  F f("[]");
  const auto effect = [&] {
    engine::Object& fx = f.scene.CreateObject("Effect", &f.levelObject->transform());
    fx.AddComponent<AutoReleaseFX>();
    return fx.handle();
  };
  const auto alone = effect();
  const auto early = effect();
  f.RunFor(1);
  f.scene.Destroy(*early);
  f.RunFor(1.9f);
  EXPECT_FALSE(early);
  EXPECT_TRUE(alone);
  f.RunFor(0.2f);
  EXPECT_FALSE(alone);
}

}  // namespace
}  // namespace inkwall
