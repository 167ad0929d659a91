// The force fields and barriers: the black hole's pull on its dogs, the fan's push on its
// bodies and the stroke with its rising, fading wind, the ice that breaks at its first touch
// only, and the no-draw zone that is gone once the stroke is complete.
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/box_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/actors/black_hole_controller.h"
#include "game/actors/fan_controller.h"
#include "game/actors/ice_trigger.h"
#include "level_objects_fixture.h"

namespace inkwall {
namespace {

using engine::RigidbodyType2D;
using engine::Vec2;
using nlohmann::json;
using F = LevelObjectsFixture;

// Builds the description of one object for the level's JSON. A component list needs its own outer
// braces even for a single component: without them the type and fields pairs would collapse into
// one JSON object instead of an array holding one.
json Thing(const char* name, Vec2 at, json components, json children = json::array()) {
  return {{"name", name},
          {"transform", {{"position", {at.x, at.y}}}},
          {"components", std::move(components)},
          {"children", std::move(children)}};
}

// The frame rates of the displays the game meets.
constexpr float kFrameRates[] = {30, 60, 120, 144};

// The velocity a force gives a body of `mass` in the fixed steps run since `fromFixedTime`:
// the fields push as hard at any frame rate as they did at 60 frames a second, where Box2D
// summed 60 pushes a second, each acting through one step of 0.02 seconds.
float PushedSpeed(float perFrame, float mass, double fromFixedTime, const engine::Time& time) {
  // Elapsed fixed time is used rather than frames run, because at rates such as 144 a frame does
  // not hold a whole number of fixed steps. With steps of 0.02 seconds, a push of 3 on mass 1 over
  // one second gives 3 * 60 * 0.02 * 1 / 1 = 3.6.
  return perFrame * 60 * time.fixedDeltaTime * static_cast<float>(time.fixedTime - fromFixedTime) / mass;
}

TEST(BlackHole, PullsEachOfItsDogsTheSameAtAnyDistanceAndFrameRateOnceTheStrokeIsComplete) {
  struct Case {
    const char* name;
    json dogs;
    float frameRate;
  };
  // Without dogs there is no pull whose strength could vary with the frame rate, so that case runs
  // once, at 60.
  std::vector<Case> cases{{"no dogs", json::array(), 60}};
  for (float rate : kFrameRates) cases.push_back({"two dogs", {"Near", "Far"}, rate});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.name << " at " << c.frameRate << " frames a second");
    // The dogs stand 4 and 8 units from the hole on different axes, so a correct pull moves Near
    // along +x and Far along +y, and a pull that changed with distance would give them different
    // speeds.
    F f(json::array({F::Dog("Near", {-4, 0}), F::Dog("Far", {0, -8}),
                     Thing("Hole", {0, 0},
                           {{{"type", "BlackHoleController"},
                             {"fields", {{"lvController", "."}, {"dogs", c.dogs}}}}})})
            .dump());
    // With gravity off, the hole's pull is what sets the dogs moving, and their speeds can be
    // compared with the formula directly.
    f.physics.SetGravity({0, 0});
    auto& near = f.InLevel<engine::Rigidbody2D>("Near");
    auto& far = f.InLevel<engine::Rigidbody2D>("Far");
    const float frame = 1 / c.frameRate;
    f.RunFor(0.5f, frame);
    f.CompleteStroke();
    EXPECT_EQ(near.velocity(), (Vec2{0, 0}));
    // Read after the stroke is complete, while Near is still at rest, so the half second of
    // waiting is left out of the expected speed.
    const double pulledFrom = f.scene.time.fixedTime;
    f.RunFor(0.5f, frame);
    // The dogs are in the level here too but not in the hole's list, so they must stay exactly at
    // rest.
    if (c.dogs.empty()) {
      EXPECT_EQ(near.velocity(), (Vec2{0, 0}));
      EXPECT_EQ(far.velocity(), (Vec2{0, 0}));
      continue;
    }
    EXPECT_GT(near.velocity().x, 0);
    EXPECT_NEAR(near.velocity().y, 0, 1e-4f);
    EXPECT_GT(far.velocity().y, 0);
    EXPECT_NEAR(glm::length(near.velocity()), glm::length(far.velocity()), 1e-3f);
    // Dogs of mass 2.
    EXPECT_NEAR(glm::length(far.velocity()),
                PushedSpeed(BlackHoleController::kPull, 2, pulledFrom, f.scene.time), 1e-3f);
  }
}

// The fan stands 4 below the leaf, yet a sideways force must push the leaf sideways: the direction
// comes from the force field, not from where the fan is.
json Fan(Vec2 force) {
  return Thing("Fan", {0, -4},
               {{{"type", "FanController"},
                 {"fields",
                  {{"lvController", "."},
                   {"force", {force.x, force.y}},
                   {"wind", "Fan/Wind"},
                   {"playerRigLst", {"Leaf"}}}}}},
               {{{"name", "Wind"}, {"components", {{{"type", "SpriteRenderer"}}}}}});
}

TEST(Fan, BlowsItsBodiesAndTheStrokeWithItsForceAsHardAtAnyFrameRate) {
  for (float rate : kFrameRates) {
    SCOPED_TRACE(testing::Message() << rate << " frames a second");
    F f(json::array({Fan({3, 0}), Thing("Leaf", {0, 0},
                                        {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}},
                                         {{"type", "CircleCollider2D"}}})})
            .dump());
    auto& stroke = f.AddBody("drawingobject", {0, 3}, 0.2f);
    // World gravity stays on in this level, so the stroke and the leaf each switch it off for
    // themselves; otherwise they would fall and the check on the leaf's y speed would fail.
    stroke.SetGravityScale(0);
    // The stroke is not in the fan's playerRigLst; it is made the game's drawn object by hand,
    // without completing it.
    f.game->_drawObj = stroke.object().handle();
    auto& leaf = f.InLevel<engine::Rigidbody2D>("Leaf");
    const float frame = 1 / rate;
    f.RunFor(0.5f, frame);
    // The bodies are already moving by now, so the checks below compare the speed gained from here
    // on, not the total.
    const Vec2 leafBefore = leaf.velocity(), strokeBefore = stroke.velocity();
    EXPECT_GT(leafBefore.x, 0) << "from the start, before the stroke is complete";
    const double blownFrom = f.scene.time.fixedTime;
    f.RunFor(1, frame);
    EXPECT_NEAR(leaf.velocity().y, 0, 1e-5f);
    // Bodies of mass 1.
    EXPECT_NEAR(leaf.velocity().x - leafBefore.x, PushedSpeed(3, 1, blownFrom, f.scene.time), 1e-4f);
    EXPECT_NEAR(stroke.velocity().x - strokeBefore.x, leaf.velocity().x - leafBefore.x, 1e-4f)
        << "the same force";
  }
}

// The force is zero, so the wind must show without moving the leaf, whose velocity is compared
// exactly at the end.
TEST(Fan, ShowsRisingFadingPuffsOnceTheStrokeIsCompleteEvenWithoutForce) {
  F f(json::array({Fan({0, 0}),
                   Thing("Leaf", {0, 0}, {{{"type", "Rigidbody2D"}, {"fields", {{"gravityScale", 0}}}}})})
          .dump());
  engine::Object& wind = f.InLevel("Fan/Wind");
  auto& puff = *wind.GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(wind.activeSelf());
  f.CompleteStroke();
  EXPECT_TRUE(wind.activeSelf());
  EXPECT_EQ(wind.transform().localPosition(), (Vec2{0, FanController::kPuffFrom}));
  // Halfway through a half-second fade the alpha should be about 0.5. At 60 frames a second a
  // frame changes it by about 0.033, so the tolerance of 0.11 allows for some three frames.
  f.RunFor(0.25f);
  EXPECT_GT(wind.transform().localPosition().y, 2);
  EXPECT_NEAR(puff.color.a, 0.5f, 0.11f);
  f.RunFor(0.3f);
  EXPECT_NEAR(puff.color.a, 0, 1e-5f) << "faded within half a second";
  // Now 0.75 seconds after the stroke: the height is below 2 again and the alpha back above 0.5,
  // which can only be so if the puff has started over.
  f.RunFor(0.2f);
  EXPECT_LT(wind.transform().localPosition().y, 2) << "the next puff";
  EXPECT_GT(puff.color.a, 0.5f);
  EXPECT_EQ(f.InLevel<engine::Rigidbody2D>("Leaf").velocity(), (Vec2{0, 0}));
}

// Each toucher gets a fresh level. The pointer's case runs through the same steps with the
// expectations reversed, so the ice must stay whole, silent and solid throughout.
TEST(Ice, BreaksAtTheFirstTouchOfAnythingButTheDrawingPointer) {
  for (const char* toucher : {"mousedraw", "bee", "drawingobject"}) {
    SCOPED_TRACE(toucher);
    F f(json::array(
            {Thing("Ice", {0, 0},
                   {{{"type", "SpriteRenderer"}, {"fields", {{"sprite", "ice"}}}},
                    {{"type", "BoxCollider2D"}},
                    {{"type", "IceTrigger"}, {"fields", {{"hitSpr", "ice_cracked"}, {"fx", "Shards"}}}}})})
            .dump());
    auto& ice = f.InLevel<IceTrigger>("Ice");
    auto& sprite = f.InLevel<engine::SpriteRenderer>("Ice");
    f.AddBody(toucher, {0, 0.9f}, 0.5f).SetGravityScale(0);
    f.RunFor(0.1f);
    // The conversion to a string makes this compare text; two plain character pointers would
    // compare addresses.
    const bool breaks = std::string(toucher) != "mousedraw";
    EXPECT_EQ(ice.mIsTrigger, breaks);
    EXPECT_EQ(sprite.sprite, breaks ? "ice_cracked" : "ice");
    // This second body arrives from the other side while the ice is breaking; a repeated break
    // would show as a second sound.
    if (breaks) f.AddBody("bee", {0, -0.9f}, 0.5f).SetGravityScale(0);
    f.RunFor(0.2f);
    EXPECT_EQ(f.SoundCount("ice"), breaks ? 1 : 0) << "a second touch while it breaks changes nothing";
    EXPECT_TRUE(sprite.enabled());
    // The ice is still drawn 0.3 seconds in and must be gone by 0.6, its collider with it, so the
    // break takes effect at once but the removal comes later.
    f.RunFor(0.3f);
    EXPECT_EQ(sprite.enabled(), !breaks);
    EXPECT_EQ(f.InLevel<engine::BoxCollider2D>("Ice").enabled(), !breaks);
    engine::Transform* shards = f.InLevel("Ice").transform().Find("Shards");
    // Must be an ASSERT: it stops here if the shards are missing, before the pointer is used
    // below.
    ASSERT_EQ(shards != nullptr, breaks);
    if (breaks) {
      EXPECT_EQ(shards->localPosition(), (Vec2{1, 0}));
    }
  }
}

TEST(NoDrawZone, StandsSolidAndMarkedUntilTheStrokeIsCompleteThenIsGone) {
  F f(json::array({Thing("Zone", {0, 0},
                         {{{"type", "BoxCollider2D"}, {"fields", {{"size", {2, 2}}}}},
                          {{"type", "ForbidController"}, {"fields", {{"lvController", "."}}}}},
                         {{{"name", "Stripes"}}, {{"name", "Rim"}}})})
          .dump());
  auto& box = f.InLevel<engine::BoxCollider2D>("Zone");
  f.RunFor(1);
  EXPECT_TRUE(box.enabled());
  // The box is 2 by 2 around the origin, so it spans -1 to 1 on both axes and this point lies well
  // inside it. The same point is asked again after the stroke, when it must hit nothing.
  EXPECT_EQ(f.physics.OverlapPoint({0.5f, 0.5f}), &box);
  EXPECT_TRUE(f.InLevel("Zone/Stripes").activeSelf() && f.InLevel("Zone/Rim").activeSelf());
  f.CompleteStroke();
  f.RunFor(1);
  EXPECT_FALSE(box.enabled());
  EXPECT_EQ(f.physics.OverlapPoint({0.5f, 0.5f}), nullptr);
  // Negating the "or" demands that both markings are hidden; negating an "and" would pass with one
  // still showing.
  EXPECT_FALSE(f.InLevel("Zone/Stripes").activeSelf() || f.InLevel("Zone/Rim").activeSelf());
}

}  // namespace
}  // namespace inkwall
