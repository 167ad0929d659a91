// The drawn-object companions: timed removal of strokes and its warning blink, the pointer
// pinned where it touches the dog and its stop sign when it is held back, the trigger area
// the dog must not enter, teleports, the walking dog's keys and the camera that follows a
// target.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drawing_fixture.h"
#include "engine/content/instantiate.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/target_joint2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "game/drawing/destroy_path.h"
#include "game/drawing/hinge_joint_drawing.h"
#include "game/drawing/player_movement.h"
#include "game/drawing/pointer_cue.h"
#include "game/drawing/smooth_camera.h"
#include "game/drawing/stroke_life_cue.h"

namespace inkwall {
namespace {

using engine::RigidbodyType2D;
using engine::Vec2;
using nlohmann::json;

constexpr float kFrame = 1 / 60.0f;

// Runs the whole number of frames nearest to `seconds`. Stopping half a frame early keeps the
// rounding error of the repeated additions from adding or losing one: 0.1 s gives 6 frames, with t
// reaching 5/60 (0.083) below the limit of 0.092. A zero or negative span runs none.
void RunFor(DrawingFixture& f, float seconds) {
  for (float t = 0; t < seconds - kFrame / 2; t += kFrame) f.Frame(kFrame);
}

// An object of the level's children as JSON, with a body of `bodyType` and a circle.
json Ball(const char* name, const char* tag, Vec2 at, const char* bodyType, json more = json::array()) {
  json components = {{{"type", "Rigidbody2D"}, {"fields", {{"bodyType", bodyType}}}},
                     {{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}}}}};
  // The extras go after the body and the circle, so a component from `more` is listed behind the
  // body it works on.
  for (auto& c : more) components.push_back(c);
  return {
      {"name", name}, {"tag", tag}, {"transform", {{"position", {at.x, at.y}}}}, {"components", components}};
}

// Looks the stroke up afresh on each call and gives null once it is gone. A pointer kept across
// frames would dangle after the removal.
engine::Object* Stroke(DrawingFixture& f) {
  auto* t = f.level->transform().Find("Drawing0");
  return t ? &t->object() : nullptr;
}

TEST(DestroyPath, RemovesTheStrokeItsLifetimeAfterTheReleaseUnlessStrokesArePermanent) {
  struct Case {
    const char* name;
    float lifeTime;
    bool permanent;
    bool tap;  // an abandoned stroke: pressed and released without a second point
    bool removed;
    // The level is also built and started in a scene of its own (a preview) while the
    // stroke is drawn: its drawing part starts there and must not touch this one.
    bool builtElsewhere = false;
  };
  // A lifetime of 0 means the stroke stays, not that it vanishes at once. The abandoned tap is
  // timed like a finished stroke.
  const Case cases[] = {{"timed", 0.5f, false, false, true},
                        {"permanent", 0.5f, true, false, false},
                        {"no lifetime", 0, false, false, false},
                        {"abandoned", 0.5f, false, true, true},
                        {"level built elsewhere meanwhile", 0.5f, false, false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawingFixture f(json{{"lifeTime", c.lifeTime}, {"isPermanent", c.permanent}}.dump());
    f.Press({-2, 0});
    ASSERT_NE(Stroke(f), nullptr);
    // The stroke template carries it.
    Stroke(f)->AddComponent<DestroyPath>();
    // Eight half-unit moves carry the finger from x = -2 to x = 2. A tap skips them and is
    // released with its first point alone.
    if (!c.tap)
      for (int i = 1; i <= 8; ++i) f.Move({-2 + i * 0.5f, 0});
    if (c.builtElsewhere) {
      engine::Scene preview;
      engine::PhysicsWorld physics{preview};
      engine::Instantiate(preview, f.library.Get("Level"), Vec2{0, 0});
      preview.StartPending();
      // The preview is emptied while its physics world still exists, and both are gone at the
      // closing brace, with the first stroke still under the finger.
      preview.Clear();
    }
    // A full second is twice the longest lifetime in the table, so a clock started at the press
    // instead of the release would be caught here.
    RunFor(f, 1);
    ASSERT_NE(Stroke(f), nullptr) << "kept while the finger is down";
    f.Release();
    // For a lifetime of 0.5 s this runs 28 frames, two short of the 30 that make up the lifetime,
    // and the stroke must still be there. The 0.1 s below adds 6 more and passes the end. With a
    // lifetime of 0 the span is negative and no frame runs.
    RunFor(f, c.lifeTime - 2 * kFrame);
    EXPECT_NE(Stroke(f), nullptr);
    RunFor(f, 0.1f);
    EXPECT_EQ(Stroke(f) == nullptr, c.removed);
  }
}

// Through its last second and a half a vanishing stroke blinks a quarter of a second dim,
// a quarter bright, ending bright; before that, and in a level of lasting strokes, it keeps
// its colour.
TEST(StrokeLifeCue, AVanishingStrokeBlinksThroughItsLastSeconds) {
  for (const bool permanent : {false, true}) {
    SCOPED_TRACE(permanent ? "permanent" : "vanishing");
    DrawingFixture f(json{{"lifeTime", 2}, {"isPermanent", permanent}, {"lineColor", "#2b2d42"}}.dump());
    f.Press({-2, 0});
    ASSERT_NE(Stroke(f), nullptr);
    Stroke(f)->AddComponent<DestroyPath>();
    Stroke(f)->AddComponent<StrokeLifeCue>();
    for (int i = 1; i <= 8; ++i) f.Move({-2 + i * 0.5f, 0});
    f.Release();
    // Finds the stroke and its line again at each look, so it must not be called once the stroke
    // has been removed; the ASSERT_NE in the loop guards that.
    const auto alpha = [&] { return Stroke(f)->GetComponent<engine::LineRenderer>()->startColor.a; };
    // Seconds left at each look, and whether the line is dimmed then.
    const struct {
      // The last 1.5 s split into quarters: dim from 1.5 to 1.25 s left, bright to 1.0, dim to
      // 0.75, and so on, with the final quarter bright. So 1.4 and 0.9 fall in dim quarters, 1.1
      // and 0.1 in bright ones. Each look lies at least 0.1 s, six frames, from a change, so being
      // a frame off cannot alter the result.
      float left;
      bool dim;
    } looks[] = {{1.9f, false}, {1.6f, false}, {1.4f, true}, {1.1f, false}, {0.9f, true}, {0.1f, false}};
    float elapsed = 0;
    for (const auto& look : looks) {
      // Runs just the time between two looks: 0.1 s to reach 1.9 s left, then 0.4 - 0.1 = 0.3 s to
      // reach 1.6 s left.
      RunFor(f, 2 - look.left - elapsed);
      elapsed = 2 - look.left;
      ASSERT_NE(Stroke(f), nullptr);
      EXPECT_FLOAT_EQ(alpha(), look.dim && !permanent ? StrokeLifeCue::kDimmed : 1) << look.left << " s left";
    }
  }
}

// While a stroke is drawn, the pointer's stop sign shows whenever the pointer is held back:
// over something no line may cross, with the ink spent, pinned at the dog; never while it
// follows the finger, nor once the finger has lifted.
TEST(PointerCue, TheStopSignShowsWhileThePointerIsHeldBack) {
  // The wall is a circle of radius 0.5 around (1, 0) on the Default layer, which the mask has to
  // include for the forbidden tag to be noticed. The finger positions at x = -2 and x = -3 are
  // well clear of it.
  DrawingFixture f(R"({"tagCantDraw": "Wall", "layerMask": ["Default"]})",
                   json::array({Ball("Wall", "Wall", {1, 0}, "Static")}).dump());
  engine::Object& pointer = f.level->transform().Find("Pointer")->object();
  pointer.AddComponent<PointerCue>();
  auto& stop = f.scene.CreateObject("Stop", &pointer.transform()).AddComponent<engine::SpriteRenderer>();
  // Starts switched off, so a sign seen later can only have been switched on by the cue.
  stop.SetEnabled(false);
  f.Frame();
  const auto shown = [&] { return stop.enabled(); };

  f.Press({-3, 0});
  f.Move({-2, 0});
  EXPECT_FALSE(shown()) << "following the finger";
  f.Move({1, 0});
  EXPECT_TRUE(shown()) << "the finger is over a wall";
  f.Move({-2, 2});
  EXPECT_FALSE(shown());
  // Ends the drawing by hand, in place of a stroke long enough to use up the ink. The finger is
  // still down, and the frame after it lets the cue see the change.
  f.drawing->StopDraw();
  f.Frame();
  EXPECT_TRUE(shown()) << "the ink is spent";
  f.Release();
  EXPECT_FALSE(shown()) << "the pointer is hidden with the finger lifted";

  // The pin is added only now, so the checks above also show that the cue works on a pointer
  // without one.
  auto& pin = pointer.AddComponent<HingeJointDrawing>();
  f.Press({-3, -2});
  f.Move({-2.5f, -2});
  EXPECT_FALSE(shown());
  // No dog is in this level; setting the flag directly tests the cue's answer to a pin without
  // needing a collision.
  pin.isHit = true;
  f.Frame();
  EXPECT_TRUE(shown()) << "pinned at the dog";
}

TEST(HingeJointDrawing, PinsThePointerWhereItTouchesTheDogAndTheLineEndsThere) {
  DrawingFixture f("{}", json::array({Ball("Dog", "player", {2, 0}, "Kinematic")}).dump());
  engine::Object& pointer = f.level->transform().Find("Pointer")->object();
  auto& pin = pointer.AddComponent<HingeJointDrawing>();
  // The pin is added in code rather than by content, so its link to the drawing manager has to be
  // set here, before the drag makes contact.
  pin.drawingMgr = f.drawing->HandleOf<DrawingManager>();
  f.Drag({-2, 0}, {2, 0}, 16, 3);
  ASSERT_TRUE(pin.isHit);
  EXPECT_TRUE(f.drawing->isHitPlayer);
  EXPECT_FALSE(pointer.GetComponent<engine::TargetJoint2D>()->enabled());
  // The dog's centre is at x = 2 and its near rim at 1.5. The pointer stops a further 0.1 short of
  // that, at x = 1.4.
  EXPECT_NEAR(pin.hitPos.x, 2 - 0.5f - 0.5f * 0.2f, 0.05f) << "at the dog's rim";
  const size_t points = f.drawing->newVerticies.size();
  EXPECT_NEAR(glm::distance(f.drawing->newVerticies.back(), pin.hitPos), 0, 1e-3f);

  // Three distant finger positions, each of which would drag the pointer away or lengthen the line
  // if the joint still pulled.
  for (Vec2 finger : {Vec2{2, 2}, Vec2{-1, 3}, Vec2{0, -2}}) f.Move(finger);
  RunFor(f, 0.3f);
  EXPECT_EQ(pointer.transform().position(), pin.hitPos) << "the finger goes on, the pointer stays";
  EXPECT_EQ(f.drawing->newVerticies.size(), points) << "the line ended at the dog";
  f.Release();
  // A stroke ended by the dog still counts as completed, once, and only when the finger lifts.
  EXPECT_EQ(f.completions, 1);
}

TEST(DrawingTrigger, TheDogEnteringItLosesTheStageOnlyWhenItReactsToTheDog) {
  for (bool reacts : {true, false}) {
    SCOPED_TRACE(reacts ? "on" : "off");
    // The pond reaches from y = -3.5 up to -2.5 and is a trigger, so bodies fall through it. That
    // lets both variants run the same fall and differ only in the field.
    json pond = {{"name", "Pond"},
                 {"transform", {{"position", {0, -3}}}},
                 {"components",
                  {{{"type", "BoxCollider2D"}, {"fields", {{"size", {3, 1}}, {"isTrigger", true}}}},
                   {{"type", "DrawingTrigger"}, {"fields", {{"isTriggerWithPlayer", reacts}}}}}}};
    DrawingFixture f("{}", json::array({pond, Ball("Dog", "player", {0, 0}, "Dynamic"),
                                        Ball("Bee", "bee", {0, 3}, "Dynamic")})
                               .dump());
    // Set by hand so that a later lose can only come from this stage, and an unchanged stage can
    // be told apart.
    f.game->gameStage = GameStage::playing;
    RunFor(f, 1.5f);
    // Confirms that the dog really got into the area; without it the "off" case would pass even if
    // nothing had fallen.
    ASSERT_LT(f.level->transform().Find("Dog")->position().y, -2.5f) << "both fell through the pond";
    EXPECT_EQ(f.game->gameStage, reacts ? GameStage::lose : GameStage::playing);
  }
}

TEST(Teleport, MovesWhatEntersByTheWayToItsEndKeepingItsParentAndSpeed) {
  // The portal has no transform and so sits at the origin. The jump adds the way from portal to
  // end, (3, 6), to the ball's place: two circles of radius 0.5 meet with the ball near y = 1, so
  // it comes out near y = 7, not on the end itself.
  json portal = {{"name", "Portal"},
                 {"components",
                  {{{"type", "CircleCollider2D"}, {"fields", {{"radius", 0.5}, {"isTrigger", true}}}},
                   {{"type", "Teleport"}, {"fields", {{"endPos", "End"}, {"carrier", "Carrier"}}}}}}};
  json end = {{"name", "End"}, {"transform", {{"position", {3, 6}}}}};
  DrawingFixture f(
      "{}",
      json::array({portal, end, {{"name", "Carrier"}}, Ball("Ball", "Untagged", {0, 2}, "Dynamic")}).dump());
  engine::Object& ball = f.level->transform().Find("Ball")->object();
  auto& body = *ball.GetComponent<engine::Rigidbody2D>();
  float lowest = 10;
  Vec2 before{0, 0}, after{0, 0};
  // Stops at the jump, after 60 frames, or once the ball has fallen below y = -1 and so missed the
  // portal. In the last two cases `after` stays at zero and the assertion below fails.
  for (int frame = 0; frame < 60 && lowest > -1; ++frame) {
    const Vec2 at = ball.transform().position();
    const Vec2 speed = body.velocity();
    f.Frame();
    // No fall goes upwards, so a rise of more than 3 in one frame can only be the jump.
    if (ball.transform().position().y > at.y + 3) {
      // Where the ball would have been this frame without the portal. Comparing against it takes
      // the frame's own fall out of the distance; the 0.1 tolerance covers what gravity adds in
      // that frame.
      before = at + speed * kFrame;
      after = ball.transform().position();
      break;
    }
    lowest = std::min(lowest, at.y);
  }
  ASSERT_GT(after.y, 5) << "it went through";
  EXPECT_NEAR(after.x, 3, 1e-3f);
  EXPECT_NEAR(after.y - before.y, 6, 0.1f);
  EXPECT_LT(body.velocity().y, -1) << "still falling";
  // Content names a carrier, yet the ball must stay a child of the level and not end up under it.
  EXPECT_EQ(ball.transform().parent(), &f.level->transform()) << "it still goes with its level";
}

TEST(PlayerMovement, WalksWithTheAAndDKeysAndAWinsWhenBothAreHeld) {
  struct Case {
    std::vector<const char*> keys;
    float velocity;
  };
  // "a" moves left and "d" right, and holding both gives -5 rather than cancelling out to 0. An
  // unrelated key leaves the dog at rest.
  const Case cases[] = {{{}, 0}, {{"a"}, -5}, {{"d"}, 5}, {{"a", "d"}, -5}, {{"space"}, 0}};
  for (const char* bodyType : {"Kinematic", "Dynamic", "Static"}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << bodyType << " with " << c.keys.size() << " keys");
      // The extra pair of braces makes this an array holding one component. As a plain object,
      // Ball's loop would append its values, the type and the fields, as separate entries.
      json movement = {{{"type", "PlayerMovement"}, {"fields", {{"Speed", 1}}}}};
      DrawingFixture f("{}", json::array({Ball("Dog", "player", {0, 0}, bodyType, movement)}).dump());
      // Without gravity the dynamic dog does not fall, so the three body types differ only in how
      // they take the speed.
      f.physics.SetGravity({0, 0});
      for (const char* key : c.keys) f.input.PressKey(key);
      RunFor(f, 0.2f);
      auto& body = *f.level->transform().Find("Dog")->object().GetComponent<engine::Rigidbody2D>();
      const bool still = std::string(bodyType) == "Static";
      EXPECT_FLOAT_EQ(body.velocity().x, still ? 0 : c.velocity) << "at 5 a second, whatever content said";
    }
  }
}

TEST(SmoothCamera, HoldsTheViewOnTheTargetsXAtItsFixedHeightAndEasesAfterIt) {
  // The target's y of -3 differs from the fixed height of 1, so a camera that followed the height
  // as well would be noticed.
  DrawingFixture f("{}", json::array({{{"name", "Target"}, {"transform", {{"position", {5, -3}}}}}}).dump());
  auto& follow = f.camera->object().AddComponent<SmoothCamera>();
  engine::Object& target = f.level->transform().Find("Target")->object();
  follow.target = target.handle();
  follow.fixedY = 1;
  f.Frame();
  const Vec2 first = f.camera->transform().position();
  EXPECT_GT(first.x, 0);
  // 2.5 is half of the target's x: a single frame must move the view, but by less than that.
  EXPECT_LT(first.x, 2.5f) << "eased, not jumped";
  RunFor(f, 1);
  EXPECT_NEAR(f.camera->transform().position().x, 5, 1e-2f);
  EXPECT_NEAR(f.camera->transform().position().y, 1, 1e-2f);
  target.transform().SetPosition({-1, 4});
  RunFor(f, 0.1f);
  // Six frames after the target's jump from 5 to -1 the view must still be on its way and not have
  // overshot.
  EXPECT_GT(f.camera->transform().position().x, -1);
  RunFor(f, 1);
  EXPECT_NEAR(f.camera->transform().position().x, -1, 1e-2f);
  EXPECT_NEAR(f.camera->transform().position().y, 1, 1e-2f) << "the height stays fixed";
}

}  // namespace
}  // namespace inkwall
