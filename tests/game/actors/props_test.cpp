// The moving props: shuttles that start with the stroke and go out and back (again and
// again, or once), objects that hang still until the stroke is complete and then fall,
// effects that remove themselves three seconds after they appear, and the guides that show
// where a platform shuttles and where a portal leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/collider2d.h"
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

// Laid where the level has put things (at 0.8 scale here): a track over the whole sweep of
// each platform, half its length past where its middle goes, with a stop at each end (turned
// across a vertical track); a row of chevrons from a portal toward its exit. They only draw.
TEST(Guides, ATrackSpansThePlatformsSweepAndChevronsLeadFromThePortalToItsExit) {
  json platformY = Shuttle("MoveY", true);
  platformY["name"] = "Lift";
  platformY["transform"]["position"] = {-5, 0};
  platformY["components"][1]["fields"]["size"] = {3, 0.5};
  platformY["components"][2]["fields"]["endValue"] = 3;
  json platformX = Shuttle("MoveX", true);
  platformX["components"][1]["fields"]["size"] = {3, 0.5};
  const json track = {{"type", "ShuttleTrack"},
                      {"fields", {{"dot", "Dot"}, {"end", "Stop"}, {"spacing", 0.4}}}};
  platformX["components"].push_back(track);
  platformY["components"].push_back(track);
  const json portal = {{"name", "Portal"},
                       {"transform", {{"position", {-3, -2}}}},
                       {"components",
                        {{{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.45}, {"isTrigger", true}}}},
                         {{"type", "Teleport"}, {"fields", {{"endPos", "Exit"}, {"carrier", "Carrier"}}}},
                         {{"type", "PortalLink"}, {"fields", {{"mark", "Chevron"}, {"spacing", 0.5}}}}}}};
  F f(json::array({platformX,
                   platformY,
                   portal,
                   {{"name", "Exit"}, {"transform", {{"position", {2, -2}}}}},
                   {{"name", "Carrier"}}})
          .dump(),
      "{}", 0.8f);

  struct Mark {
    std::string name;
    Vec2 at;
    float turn;
  };
  std::vector<Mark> marks;
  engine::Transform& level = f.levelObject->transform();
  for (int i = 0; i < level.childCount(); ++i) {
    const engine::Object& child = level.GetChild(i).object();
    if (child.name != "Dot" && child.name != "Stop" && child.name != "Chevron") continue;
    EXPECT_EQ(child.GetComponent<engine::Collider2D>(), nullptr) << child.name;
    EXPECT_EQ(child.GetComponent<engine::Rigidbody2D>(), nullptr) << child.name;
    marks.push_back({child.name, child.transform().position(), child.transform().rotation()});
  }
  const auto on = [&](const char* name, auto where) {
    return std::count_if(marks.begin(), marks.end(),
                         [&](const Mark& m) { return m.name == name && where(m); });
  };
  // Along x: the middle from 0.8 out to -3, the platform 2.4 long in the world.
  const auto alongX = [](const Mark& m) { return std::abs(m.at.y - 1.6f) < 1e-4f; };
  EXPECT_EQ(on("Dot", alongX), 15);
  EXPECT_EQ(on("Dot", [&](const Mark& m) { return alongX(m) && (m.at.x <= -4.2f || m.at.x >= 2); }), 0);
  EXPECT_EQ(on("Stop",
               [&](const Mark& m) {
                 return alongX(m) && m.turn == 0 &&
                        (std::abs(m.at.x + 4.2f) < 1e-4f || std::abs(m.at.x - 2) < 1e-4f);
               }),
            2);
  // Along y: from 0 up to 3, the platform 0.4 thick.
  const auto alongY = [](const Mark& m) { return std::abs(m.at.x + 4) < 1e-4f; };
  EXPECT_EQ(on("Dot", [&](const Mark& m) { return alongY(m) && m.at.y > -0.2f && m.at.y < 3.2f; }), 8);
  EXPECT_EQ(on("Stop",
               [&](const Mark& m) {
                 return alongY(m) && m.turn == 90 &&
                        (std::abs(m.at.y + 0.2f) < 1e-4f || std::abs(m.at.y - 3.2f) < 1e-4f);
               }),
            2);
  // From the portal at (-2.4, -1.6) to its exit at (1.6, -1.6), clear of both by 0.6.
  EXPECT_EQ(on("Chevron",
               [](const Mark& m) {
                 return std::abs(m.at.y + 1.6f) < 1e-4f && m.at.x > -1.8f && m.at.x < 1 && m.turn == 0;
               }),
            5);
  EXPECT_EQ(marks.size(), 15u + 2 + 8 + 2 + 5) << "nothing else was laid";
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
