/*
 * Draws strokes with a scripted finger and checks what the drawing manager makes of them: outline,
 * colliders, body, mass, length and shared flags. Each test builds its own DrawingFixture, whose
 * first argument overrides the manager's fields and whose second adds objects to the level.
 * Presses and moves feed points into the current stroke, a release ends it, and the result is
 * looked up by name under the level. The centre-of-mass test instead sets the points directly.
 * Results that other components or the scene produce, such as measured length, thawed bodies and
 * removal, need a frame to appear.
 */
#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "engine/audio/audio_clips.h"
#include "engine/content/instantiate.h"
#include "engine/core/layers.h"
#include "engine/core/trace.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/audio/sound_controller.h"
#include "game/drawing/drawing_shared.h"
#include "game/drawing/freeze_moving.h"
#include "game/drawing/stroke_outline.h"
#include "game/screens/ui_navigation.h"

namespace inkwall {
namespace {

using engine::Vec2;

// Counts the drawing sound as the trace sees it.
class DrawSoundCounter {
 public:
  // Creates the controller that plays the sound as well as the sink that counts it, so a test
  // needs nothing else for its drawing sound to reach the trace. Other sounds and events are
  // passed over.
  explicit DrawSoundCounter(engine::Scene& scene) {
    auto& sound = scene.CreateObject("SoundController").AddComponent<SoundController>();
    sound.DrawSound = {engine::AudioClips::Add({"draw", 0.3f}), 1};
    engine::Trace::SetSink([this](std::string_view type, const nlohmann::json& fields) {
      if (type == "sound" && fields["name"] == "draw") ++count;
    });
  }
  // The sink holds `this`, so it has to be taken out before the counter is gone; otherwise the
  // next trace event would write to a dead object.
  ~DrawSoundCounter() { engine::Trace::SetSink({}); }
  int count = 0;
};

// Gives null when the level has no child of that name, which is how the tests recognise a stroke
// that was never started or was thrown away.
engine::Object* StrokeObject(DrawingFixture& f, const std::string& name) {
  auto* t = f.level->transform().Find(name);
  return t ? &t->object() : nullptr;
}

TEST(DrawingManager, StraightStrokeBecomesADynamicBodyWithTheBandOutline) {
  DrawingFixture f;
  f.Drag({-2, 0}, {2, 0}, 8, 4);
  f.Release();

  ASSERT_EQ(f.completions, 1);
  engine::Object* stroke = StrokeObject(f, "Drawing0");
  ASSERT_NE(stroke, nullptr);
  EXPECT_EQ(stroke->tag, "drawingobject");
  // Checked before the comparison below, which could otherwise pass with a layer that was never
  // declared.
  ASSERT_GE(engine::Layers::NameToLayer("OnDraw"), 0) << "the drawing components declare both layers";
  ASSERT_GE(engine::Layers::NameToLayer("Drawing"), 0);
  EXPECT_EQ(stroke->layer, engine::Layers::NameToLayer("Drawing"));
  auto* body = stroke->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(stroke->GetComponent<engine::EdgeCollider2D>(), nullptr);
  EXPECT_NE(stroke->GetComponent<FreezeMoving>(), nullptr);

  // The first half runs along y + w/2 from the last sample back to the first, the second
  // along y - w/2 forward to the last.
  const auto outline = f.drawing->newVerticies2();
  // The last point is the one taken at the release and has no part in the outline, so the count is
  // one less than the number of points.
  const size_t samples = f.drawing->newVerticies.size() - 1;
  ASSERT_EQ(outline.size(), 2 * samples);
  ASSERT_GE(samples, 8u);
  // With 8 samples the outline has 16 points: sample 0 has its upper point at index 7 and its
  // lower at 8, while sample 7 has them at 0 and 15. The offset of 0.1 is half the stroke's width.
  for (size_t i = 0; i < samples; ++i) {
    const Vec2 sample = f.drawing->newVerticies[i];
    const Vec2 upper = outline[samples - 1 - i], lower = outline[samples + i];
    EXPECT_NEAR(upper.y, sample.y + 0.1f, 1e-4f) << i;
    EXPECT_NEAR(lower.y, sample.y - 0.1f, 1e-4f) << i;
    EXPECT_NEAR(upper.x, sample.x, 1e-3f) << i;
  }
  // The finger travels 4 units; the bound leaves room for the distance between samples and for a
  // pointer that trails the finger.
  EXPECT_GT(f.drawing->lineLength, 3.5f);
  EXPECT_FALSE(f.drawing->pathPolygonCollider->pieces().empty());
}

TEST(DrawingManager, NewestPointIsCutVerticallyWhileDrawing) {
  DrawingFixture f;
  // There is no release, so the newest point is still the open end of the stroke, with no next
  // point to give it a direction.
  f.Drag({0, 0}, {1, 1}, 4, 4);
  const auto outline = f.drawing->newVerticies2();
  const size_t n = f.drawing->newVerticies.size();
  ASSERT_GE(n, 2u);
  const Vec2 newest = f.drawing->newVerticies.back();
  EXPECT_EQ(f.drawing->colliderAngle, StrokeOutline::kQuarterTurn);
  // The outline starts and ends at the newest point, one end on each side: for a point at (1, 1)
  // the front is (1, 0.9) and the back (1, 1.1). In the released left-to-right stroke above, the
  // front is the upper side instead.
  EXPECT_NEAR(outline.front().x, newest.x, 1e-6f);
  EXPECT_NEAR(outline.front().y, newest.y - 0.1f, 1e-6f);
  EXPECT_NEAR(outline.back().y, newest.y + 0.1f, 1e-6f);
}

TEST(DrawingManager, TapIsAbandonedAndLeavesItsOnePointObjectUnseen) {
  DrawingFixture f;
  f.Press({1, 1});
  f.Release();
  // One point makes no stroke, so the release reports no completion, yet the object stays in the
  // level, kinematic and without the tag of a finished stroke.
  EXPECT_EQ(f.completions, 0);
  EXPECT_FALSE(f.drawing->mStartDraw);
  engine::Object* stroke = StrokeObject(f, "Drawing0");
  ASSERT_NE(stroke, nullptr);
  EXPECT_EQ(stroke->GetComponent<engine::Rigidbody2D>()->bodyType(), engine::RigidbodyType2D::Kinematic);
  EXPECT_NE(stroke->tag, "drawingobject");
  EXPECT_FALSE(stroke->GetComponent<engine::LineRenderer>()->visible()) << "no ink dot is left";
  EXPECT_TRUE(DrawingShared::Of(f.scene).freeze) << "an abandoned stroke leaves the freeze flag set";
}

// The flag belongs to the level being drawn: the next level's drawing part starts with the
// finished bodies free, whatever the tap before it left.
TEST(DrawingManager, TheNextLevelStartsWithTheFreezeFlagClear) {
  DrawingFixture f;
  f.Press({1, 1});
  f.Release();
  ASSERT_TRUE(DrawingShared::Of(f.scene).freeze);
  // The old level goes and a new one is built in the same scene, so the flag, which the scene
  // holds, outlives the level that set it. From here on f.level and f.drawing belong to the old
  // level, and the test reads just the shared flag.
  f.scene.Destroy(*f.level);
  engine::Instantiate(f.scene, f.library.Get("Level"), engine::Vec2{0, 0});
  // The flag is cleared when the new drawing part starts, which takes a frame.
  f.Frame();
  EXPECT_FALSE(DrawingShared::Of(f.scene).freeze);
}

TEST(DrawingManager, PointerIsSeenOnlyWhileAStrokeIsDrawn) {
  DrawingFixture f;
  // The reference is held across the whole test: the same pointer is shown and hidden, not made
  // anew for a stroke.
  const auto& pointer = *f.drawing->mousePointer->GetComponent<engine::SpriteRenderer>();
  EXPECT_FALSE(pointer.visible()) << "before the first stroke";
  f.Press({1, 1});
  EXPECT_TRUE(pointer.visible());
  f.Move({2, 1});
  f.Frames(3);
  EXPECT_TRUE(pointer.visible());
  f.Release();
  EXPECT_FALSE(pointer.visible()) << "after the release";
}

TEST(DrawingManager, PressNearAButtonStartsNothingThenTheHoldStartsTheStroke) {
  DrawingFixture f;
  auto& nav = f.scene.CreateObject("UINavigation").AddComponent<UINavigation>();
  auto& button = f.scene.CreateObject("Replay");
  // The button is 0.5 from the press at the origin, which counts as near. After the move to (1, 0)
  // it is about 1.12 away, and the stroke may begin.
  button.transform().SetPosition({0, 0.5f});
  nav.buttonsIngame = {button.handle()};
  DrawSoundCounter sounds(f.scene);
  // Lets the objects added above start before the finger goes down.
  f.Frame();

  f.Press({0, 0});
  EXPECT_FALSE(f.drawing->mStartDraw);
  // A refused press must not set the flag, or finished bodies would be held still with no stroke
  // being drawn.
  EXPECT_FALSE(DrawingShared::Of(f.scene).freeze);
  EXPECT_EQ(StrokeObject(f, "Drawing0"), nullptr);
  // Still held, now over no forbidden object: the stroke starts from the hold step, which
  // leaves the freeze flag as it was.
  f.Move({1, 0});
  EXPECT_TRUE(f.drawing->mStartDraw);
  EXPECT_NE(StrokeObject(f, "Drawing0"), nullptr);
  EXPECT_FALSE(DrawingShared::Of(f.scene).freeze);
  EXPECT_EQ(sounds.count, 0) << "a stroke started by the hold plays no drawing sound";
}

TEST(DrawingManager, PressOnAForbiddenTagStartsNothingUntilTheFingerSlidesOff) {
  DrawingFixture f(R"({"tagCantDraw": "Wall", "layerMask": ["Default"]})",
                   R"([{"name": "Wall", "tag": "Wall", "transform": {"position": [-2, 0]},
                        "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]}])");
  DrawSoundCounter sounds(f.scene);
  f.Frame();
  f.Press({-2, 0});
  EXPECT_FALSE(f.drawing->mStartDraw);
  EXPECT_FALSE(f.drawing->mMouseCanMove);
  // The sound belongs to the press itself, not to a started stroke. The button case above is the
  // opposite: there even the later stroke is silent.
  EXPECT_EQ(sounds.count, 1) << "a press on a forbidden object still plays the drawing sound";
  // The wall covers x from -2.5 to -1.5, so this small slide is still over it and must not start a
  // stroke. The move to the origin is clear of it.
  f.Move({-1.8f, 0});
  EXPECT_FALSE(f.drawing->mStartDraw);
  f.Move({0, 0});
  EXPECT_TRUE(f.drawing->mStartDraw);
  EXPECT_TRUE(f.drawing->mMouseCanMove);
}

TEST(DrawingManager, UntrimmedForbiddenTagsMatchNothingAfterABlank) {
  DrawingFixture f(R"({"tagCantDraw": "enemy, Wall", "layerMask": ["Default"]})",
                   R"([{"name": "Wall", "tag": "Wall", "transform": {"position": [-2, 0]},
                        "components": [{"type": "BoxCollider2D", "fields": {"size": [1, 1]}}]}])");
  // The list is split at the comma and the blank is kept, so the second entry is " Wall" and does
  // not equal the wall's tag "Wall". A press right on the wall's centre therefore draws. Content
  // has to write such lists without blanks.
  EXPECT_EQ(f.drawing->tagsCantdraw, (std::vector<std::string>{"enemy", " Wall"}));
  f.Press({-2, 0});
  EXPECT_TRUE(f.drawing->mStartDraw);
}

TEST(DrawingManager, LengthBudgetIsOvershotByAtMostOneStep) {
  DrawingFixture f(R"({"lenghLimit": 2})");
  // The drag covers 6 units, three times the budget. The length is held against the limit before a
  // step is added, so the last step may carry it past 2.
  f.Drag({-3, 0}, {3, 0}, 12, 3);
  EXPECT_GE(f.drawing->lineLength, 2.0f);
  // Each accepted step is the pointer's travel since the last point: well under 1 here.
  EXPECT_LT(f.drawing->lineLength, 3.0f);
  const size_t points = f.drawing->newVerticies.size();
  // The finger goes on 2 units after the budget is spent; a point added on that account would show
  // in the count.
  f.Move({3, 2});
  f.Frame();
  EXPECT_EQ(f.drawing->newVerticies.size(), points) << "the spent budget skips the hold step";
}

TEST(DrawingManager, CutAfterCollisionStopsTheColliderButNotTheLine) {
  DrawingFixture f(R"({"overlapHandling": "Cut_After_Collision", "layerMask": ["Default"]})",
                   R"([{"name": "Block", "transform": {"position": [1, 0]},
                        "components": [{"type": "BoxCollider2D", "fields": {"size": [0.5, 3]}}]}])");
  // The block covers x from 0.75 to 1.25, so the drag runs into it and out at the far side.
  f.Drag({-2, 0}, {3, 0}, 10, 4);
  EXPECT_TRUE(f.drawing->mouseHit);
  const size_t kept = f.drawing->newVerticies.size();
  // Two lists grow side by side: newVerticies feeds the collider and stops at the hit, while
  // newVerticies_ goes on to the end of the drag.
  EXPECT_GT(f.drawing->newVerticies_.size(), kept);
  for (const Vec2& p : f.drawing->newVerticies) EXPECT_LT(p.x, 1.0f);
  f.Release();
  // The visible line is cut back to the collider's samples.
  EXPECT_EQ(f.drawing->pathLineRenderer->positionCount(), static_cast<int>(kept));
}

// The game manager measures the newest stroke's visible line: the length follows the line
// while it grows, drops to the kept part when a cut line is redrawn at the release, and
// starts again with the next stroke, while lineLength sums them.
TEST(DrawingManager, GameSeesTheLengthOfTheNewestVisibleLine) {
  DrawingFixture f(R"({"overlapHandling": "Cut_After_Collision", "layerMask": ["Default"]})",
                   R"([{"name": "Block", "transform": {"position": [1, 0]},
                        "components": [{"type": "BoxCollider2D", "fields": {"size": [0.5, 3]}}]}])");
  // Adds up the visible line's segments independently of the game manager. It fetches the renderer
  // at each call, because the second stroke brings a line of its own.
  const auto visibleLength = [&f] {
    const auto& points = f.drawing->pathLineRenderer->positions();
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1], points[i]);
    return length;
  };
  f.Drag({-2, 0}, {3, 0}, 10, 4);
  // The game manager takes its measurement during a frame, so one has to pass after each change to
  // the line before the two lengths can agree.
  f.Frame();
  const float drawn = visibleLength();
  EXPECT_FLOAT_EQ(f.game->GetLineLenght(), drawn);
  f.Release();
  f.Frame();
  // The drag crosses about 5 units and the kept part ends before x = 1, so the drop is well over 1
  // and cannot be rounding.
  EXPECT_LT(visibleLength(), drawn - 1);
  EXPECT_FLOAT_EQ(f.game->GetLineLenght(), visibleLength()) << "the cut line is shorter";

  // lineLength still holds the first stroke when the second begins, so the second stroke's share
  // is the total less this value.
  const float first = f.drawing->lineLength;
  f.Drag({-2, 3}, {-1, 3}, 4, 4);
  f.Release();
  f.Frame();
  EXPECT_FLOAT_EQ(f.game->GetLineLenght(), visibleLength());
  EXPECT_LT(f.game->GetLineLenght(), f.drawing->lineLength - first + 1e-4f);
}

TEST(DrawingManager, EdgeStrokeOfTwoSamplesKeepsItsOnePointEdge) {
  // With points 0.9 apart, a move of 1 takes exactly one sample after the first point.
  DrawingFixture f(R"({"colliderType": "Edge_Collider", "verticesDistance": 0.9})");
  f.Press({0, 0});
  f.Move({1, 0});
  // Thirty frames let the pointer reach the finger at x = 1. The second sample falls due 0.9 from
  // the first, and a third would need 1.8, so waiting longer adds none.
  for (int i = 0; i < 30; ++i) f.Frame();
  ASSERT_EQ(f.drawing->newVerticies.size(), 2u);
  f.Release();
  engine::Object* stroke = StrokeObject(f, "Drawing0");
  ASSERT_NE(stroke, nullptr);
  // The stroke completes even though its edge is left with a single point for the two samples.
  EXPECT_EQ(f.completions, 1);
  EXPECT_EQ(stroke->GetComponent<engine::EdgeCollider2D>()->points().size(), 1u);
  EXPECT_EQ(stroke->GetComponent<engine::PolygonCollider2D>(), nullptr);
}

TEST(DrawingManager, ZeroWidthsDiscardTheStrokeReuseTheNameAndStillComplete) {
  DrawingFixture f(R"({"widthStart": 0, "widthEnd": 0})");
  // Two rounds are needed: had the first discarded stroke used up its number, the second would be
  // called Drawing1 and cloneNumber would be 1.
  for (int stroke = 0; stroke < 2; ++stroke) {
    f.Drag({-1, 0}, {1, 0}, 4, 3);
    f.Release();
    EXPECT_EQ(f.completions, stroke + 1);
    EXPECT_EQ(StrokeObject(f, "Drawing0"), nullptr) << "destroyed at the end of the release frame";
    EXPECT_EQ(DrawingShared::Of(f.scene).cloneNumber, 0);
  }
}

TEST(DrawingManager, MassFollowsTheMassRules) {
  struct Case {
    bool dynamicMass;
    float massScale;
  };
  for (const Case& c : {Case{false, 3}, Case{true, 2}}) {
    DrawingFixture f(nlohmann::json{{"dynamicMass", c.dynamicMass}, {"massScale", c.massScale}}.dump());
    f.Drag({-2, 0}, {2, 0}, 9, 4);
    f.Release();
    const size_t samples = f.drawing->newVerticies.size() - 1;
    auto* body = StrokeObject(f, "Drawing0")->GetComponent<engine::Rigidbody2D>();
    // Without dynamic mass the scale is the mass, here 3. With it, the mass grows with the
    // samples: 9 of them at scale 2 give (1 + 9) * 2 = 20.
    const float expected = c.dynamicMass ? (1.0f + static_cast<float>(samples)) * c.massScale : c.massScale;
    EXPECT_FLOAT_EQ(body->mass(), expected) << "samples " << samples;
  }
}

TEST(DrawingManager, CentreOfMassWeighsSegmentsByPrecision) {
  // Two segments of lengths 1 and 3, then the release point (left out).
  struct Case {
    int precision;
    Vec2 expected;
  };
  // The segments' midpoints are at x = 0.5 and 2.5. At precision 0 both weigh the same: 3 / 2 =
  // 1.5. At precision 1 the weights are 2 and 4, one more than each length: (1 + 10) / 6, about
  // 1.83, drawn towards the longer segment.
  for (const Case& c : {Case{0, {(0.5f + 2.5f) / 2, 0}}, Case{1, {(0.5f * 2 + 2.5f * 4) / 6, 0}}}) {
    DrawingFixture f(nlohmann::json{{"massCenterPrecision", c.precision}}.dump());
    // The last point is far off the line, so counting it by mistake would shift the result
    // clearly.
    f.drawing->newVerticies = {{0, 0}, {1, 0}, {4, 0}, {9, 9}};
    // The method adds to the sum and the count already there, so both are cleared first. The
    // centre is the sum divided by the count, as the check below does.
    f.drawing->centerOfMass = {0, 0};
    f.drawing->centerOfMassCount = 0;
    f.drawing->CalculatesPrevCenterOfMassAndMass(3);
    EXPECT_EQ(f.drawing->centerOfMassCount, c.precision == 0 ? 2 : 6);
    EXPECT_NEAR(f.drawing->centerOfMass.x / static_cast<float>(f.drawing->centerOfMassCount), c.expected.x,
                1e-5f);
  }
}

TEST(DrawingManager, FixedPositionLeavesTheBodyStaticAndTheMarkerOnItsCentre) {
  DrawingFixture f(R"({"fixedPosition": true, "showMassCenter": true})");
  f.Drag({-2, 1}, {2, 1}, 8, 4);
  f.Release();
  engine::Object* stroke = StrokeObject(f, "Drawing0");
  auto* body = stroke->GetComponent<engine::Rigidbody2D>();
  EXPECT_EQ(body->bodyType(), engine::RigidbodyType2D::Static);
  // A fixed stroke is static already, so it gets no companion to hold it still; a later thaw would
  // otherwise have something to set free.
  EXPECT_EQ(stroke->GetComponent<FreezeMoving>(), nullptr);
  ASSERT_TRUE(f.drawing->massCenterClone);
  // As a child of the stroke, the marker moves and goes away with it.
  EXPECT_EQ(f.drawing->massCenterClone->transform().parent(), &stroke->transform());
  EXPECT_NEAR(f.drawing->massCenterClone->transform().position().y, 1.0f, 1e-3f);
}

TEST(FreezeMoving, HoldsFinishedBodiesStillWhileTheNextStrokeIsDrawn) {
  DrawingFixture f(R"({"freezeWhileDrawing": true})");
  f.Drag({-2, 2}, {2, 2}, 6, 3);
  f.Release();
  // The pointer is kept for the rest of the test, because the second stroke is a new object and
  // leaves the first one's body in place.
  auto* first = f.level->transform().Find("Drawing0")->object().GetComponent<engine::Rigidbody2D>();
  f.Frame();
  EXPECT_EQ(first->bodyType(), engine::RigidbodyType2D::Dynamic);

  // The finger stays down after this drag, so the checks that follow see the state in the middle
  // of a stroke.
  f.Drag({-2, -4}, {2, -4}, 6, 3);
  EXPECT_TRUE(DrawingShared::Of(f.scene).freeze);
  EXPECT_EQ(first->bodyType(), engine::RigidbodyType2D::Static);
  EXPECT_NE(f.level->transform().Find("Drawing1"), nullptr) << "the second stroke is named after the first";
  f.Release();
  // The companion gives the body back its dynamic type in a frame after the flag is cleared, not
  // in the release itself.
  f.Frame();
  EXPECT_FALSE(DrawingShared::Of(f.scene).freeze);
  EXPECT_EQ(first->bodyType(), engine::RigidbodyType2D::Dynamic);
}

// Placed by content rather than by a stroke's end, the companion finds the drawing part
// by its object's name.
TEST(FreezeMoving, PlacedByContentFindsTheDrawingManagerByName) {
  DrawingFixture f(R"({"freezeWhileDrawing": true})",
                   R"([{"name": "Crate", "transform": {"position": [0, -4]},
                        "components": [{"type": "Rigidbody2D"}, {"type": "FreezeMoving"}]}])");
  auto* crate = f.level->transform().Find("Crate")->object().GetComponent<engine::Rigidbody2D>();
  // The press is 6 units above the crate, so the crate stops because of the flag and not through
  // contact with the stroke.
  f.Press({0, 2});
  f.Frame();
  EXPECT_EQ(crate->bodyType(), engine::RigidbodyType2D::Static);
}

}  // namespace
}  // namespace inkwall
