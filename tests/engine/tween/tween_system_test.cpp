/*
 * Drives the tween system through whole scene frames and compares what the tweens write with
 * values worked out from the frame count, 30 frames for 0.5 s. Parameterised suites cover the
 * transform tweens and the loop types; the other tests cover easing, delays, callbacks, killing,
 * completing, pausing, destroyed targets and the lookup of a scene's system. Halfway values get a
 * tolerance, while end values are compared exactly, because a finished tween must leave its target
 * on the end value itself. Tween handles are also asked about tweens that are already gone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

// One kind of transform tween, how to read what it animates, and where it must end.
struct TransformCase {
  std::string name;
  std::function<Tween(TweenSystem&, Transform&)> start;
  std::function<Vec2(const Transform&)> read;
  // Compared exactly with what `read` returns, so a case that animates one number has to fill the
  // other with a constant.
  Vec2 end;
  friend void PrintTo(const TransformCase& c, std::ostream* out) { *out << c.name; }
};

class TransformTween : public TweenTest, public testing::WithParamInterface<TransformCase> {};

// The target sits under a moved, turned, scaled parent so that world and local differ.
TEST_P(TransformTween, ReachesItsEndExactlyAtTheDurationAndStays) {
  const TransformCase& c = GetParam();
  // Under a parent turned by 90 degrees and scaled by 2, a world step of 2 along x is a local step
  // of length 1 along y. A tween that mixed up the two spaces would therefore end in the wrong
  // place.
  Transform& parent = NewTransform("parent", {10, 0});
  parent.SetLocalRotation(90);
  parent.SetLocalScale({2, 2});
  Transform& t = scene.CreateObject("target", &parent).transform();
  t.SetPosition({3, 4});
  Tween tween = c.start(tweens, t);
  tween.SetEase(Ease::Linear);

  Frames(29);  // 0.5 s is 30 frames
  const Vec2 before = c.read(t);
  // One differing coordinate is enough, since MoveX, MoveY and Rotate leave the other one of the
  // pair unchanged. At this point a linear tween is 29/30 of the way.
  EXPECT_TRUE(before.x != c.end.x || before.y != c.end.y) << "arrived a frame early";
  EXPECT_TRUE(tween.active());

  Frames(1);
  EXPECT_EQ(c.read(t), c.end);
  EXPECT_FALSE(tween.active());
  // The system must also have dropped the tween, not just marked its handle as inactive.
  EXPECT_EQ(tweens.activeCount(), 0);
  Frames(10);
  EXPECT_EQ(c.read(t), c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TransformTween,
    testing::Values(TransformCase{"Move",
                                  [](TweenSystem& s, Transform& t) {
                                    return s.Move(t, {1, 2}, 0.5f);
                                  },
                                  [](const Transform& t) { return t.position(); },
                                  {1, 2}},
                    TransformCase{"LocalMove",
                                  [](TweenSystem& s, Transform& t) {
                                    return s.LocalMove(t, {1, 2}, 0.5f);
                                  },
                                  [](const Transform& t) { return t.localPosition(); },
                                  {1, 2}},
                    // MoveX and MoveY leave the other world coordinate (3, 4) alone.
                    TransformCase{"MoveX",
                                  [](TweenSystem& s, Transform& t) { return s.MoveX(t, -1, 0.5f); },
                                  [](const Transform& t) {
                                    // The untouched coordinate can pick up a rounding error on its
                                    // way through the parent's rotation and scale, so it is
                                    // rounded back to 4. The driven coordinate stays unrounded and
                                    // must be exact.
                                    return Vec2{t.position().x, std::round(t.position().y)};
                                  },
                                  {-1, 4}},
                    TransformCase{"MoveY",
                                  [](TweenSystem& s, Transform& t) { return s.MoveY(t, -1, 0.5f); },
                                  [](const Transform& t) {
                                    return Vec2{std::round(t.position().x), t.position().y};
                                  },
                                  {3, -1}},
                    TransformCase{"Scale",
                                  [](TweenSystem& s, Transform& t) {
                                    return s.Scale(t, Vec2{2, 3}, 0.5f);
                                  },
                                  [](const Transform& t) { return t.localScale(); },
                                  {2, 3}},
                    TransformCase{"UniformScale",
                                  [](TweenSystem& s, Transform& t) { return s.Scale(t, 0.5f, 0.5f); },
                                  [](const Transform& t) { return t.localScale(); },
                                  {0.5f, 0.5f}},
                    TransformCase{"Rotate",
                                  [](TweenSystem& s, Transform& t) { return s.Rotate(t, 45, 0.5f); },
                                  [](const Transform& t) {
                                    // The angle is a single number, so it travels in x with a zero
                                    // y to fit the shared signature.
                                    return Vec2{t.rotation(), 0};
                                  },
                                  {45, 0}}),
    [](const testing::TestParamInfo<TransformCase>& info) { return info.param.name; });

TEST_F(TweenTest, EasesOutQuadByDefault) {
  Transform& t = NewTransform();
  // OutQuad at half time gives 1 - 0.5 * 0.5 = 0.75, and 0.75 of 4 is 3; a linear tween would be
  // at 2.
  tweens.Move(t, {4, 0}, 1);
  Frames(30);
  EXPECT_NEAR(t.position().x, 3, 1e-4f);  // 3/4 of the way at half the time
}

TEST_F(TweenTest, RotationPastAFullTurnKeepsTheTurn) {
  Transform& t = NewTransform();
  // The angle must not be wrapped into one turn or sent the short way round: 720 would then be no
  // movement at all. Half of the second's 60 frames gives 360.
  tweens.Rotate(t, 720, 1).SetEase(Ease::Linear);
  Frames(30);
  EXPECT_NEAR(t.rotation(), 360, 1e-3f);
  Frames(30);
  EXPECT_EQ(t.rotation(), 720);

  Transform& once = NewTransform("once");
  // A single full turn has to finish at 360, not at the equivalent 0.
  tweens.Rotate(once, 360, 0.5f);
  Frames(30);
  EXPECT_EQ(once.rotation(), 360);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsItWhenOver) {
  Transform& t = NewTransform();
  // The delay takes frames 1 to 30 and the movement frames 31 to 60. The start value is read when
  // the delay is over, so at frame 45 x is half way from 6 to 10, which is 8; a start read at
  // creation would give 5.
  tweens.MoveX(t, 10, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_EQ(t.position().x, 0);
  t.SetPosition({6, 0});  // moved by the game while the tween waits
  Frames(15);
  EXPECT_EQ(t.position().x, 6);
  Frames(15);
  EXPECT_NEAR(t.position().x, 8, 1e-3f);
  Frames(15);
  EXPECT_EQ(t.position().x, 10);
}

TEST_F(TweenTest, CompletionChainsTheNextTweenFromWhereTheFirstEnded) {
  Transform& t = NewTransform();
  Transform& other = NewTransform("other");
  int completions = 0;
  // Both handles live outside the callback, so that it can set one and kill through the other
  // while the test still sees them afterwards.
  Tween second;
  Tween third = tweens.MoveY(other, 5, 1);
  tweens.MoveX(t, 2, 0.5f).OnComplete([&] {
    ++completions;
    // Started and killed from inside the pass that completes the first tween.
    second = tweens.MoveY(t, 3, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    third.Kill();
  });
  Frames(30);
  EXPECT_EQ(completions, 1);
  // y is still exactly 0, so the tween started in the callback has not moved its target during the
  // frame that started it.
  EXPECT_EQ(t.position(), (Vec2{2, 0}));
  EXPECT_TRUE(second.active());
  EXPECT_FALSE(third.active());
  // `third` has run for 30 frames by now; its target must stay at this height, which shows that
  // the kill took effect.
  const float otherY = other.position().y;

  Frames(15);
  EXPECT_EQ(t.position().x, 2);
  EXPECT_NEAR(t.position().y, 1.5f, 1e-3f);
  Frames(15);
  EXPECT_EQ(t.position(), (Vec2{2, 3}));
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(other.position().y, otherY);
}

// Loops of 0.5 s over 0..1 in x, linear.
struct LoopCase {
  std::string name;
  int loops;
  LoopType type;
  float atThreeQuarterSecond;  // a quarter into the second loop
  float atEnd;
  // Loops times 30, as each loop of 0.5 s lasts 30 frames.
  int framesToEnd;
  friend void PrintTo(const LoopCase& c, std::ostream* out) { *out << c.name; }
};

class LoopingTween : public TweenTest, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingTween, RunsEachLoopThenCompletesOnce) {
  const LoopCase& c = GetParam();
  Transform& t = NewTransform();
  int completions = 0;
  Tween tween = tweens.MoveX(t, 1, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
    ++completions;
  });
  Frames(45);
  EXPECT_NEAR(t.position().x, c.atThreeQuarterSecond, 1e-3f);
  // 45 frames have run and one is held back: for framesToEnd 60 this runs 14 more and stops at
  // frame 59. The value must be at least 46, as Frames does nothing for a negative count.
  Frames(c.framesToEnd - 46);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(tween.active());
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t.position().x, c.atEnd);
  Frames(30);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t.position().x, c.atEnd);
}

// At 0.75 s a loop is half done, where the way out and the way back both give 0.5. What sets Yoyo
// apart is the even count, which ends at 0, while three loops finish on a way out at 1.
INSTANTIATE_TEST_SUITE_P(Loops, LoopingTween,
                         testing::Values(LoopCase{"RestartThrice", 3, LoopType::Restart, 0.5f, 1, 90},
                                         LoopCase{"YoyoTwiceEndsAtStart", 2, LoopType::Yoyo, 0.5f, 0, 60},
                                         LoopCase{"YoyoThriceEndsAtEnd", 3, LoopType::Yoyo, 0.5f, 1, 90}),
                         [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

TEST_F(TweenTest, YoyoReturnsAlongTheMirroredEase) {
  Transform& t = NewTransform();
  // InQuad at half time is 0.25. At frame 45 the way back is half done and must give 0.25 again;
  // easing the return afresh from 1 to 0 would give 0.75.
  tweens.MoveX(t, 1, 0.5f).SetEase(Ease::InQuad).SetLoops(2, LoopType::Yoyo);
  Frames(15);
  EXPECT_NEAR(t.position().x, 0.25f, 1e-3f);
  Frames(30);
  EXPECT_NEAR(t.position().x, 0.25f, 1e-3f);  // the way back replays the way out
}

TEST_F(TweenTest, LoopsShorterThanAFrameAllCountAndZeroLengthOnesDoNotHang) {
  Transform& t = NewTransform();
  int completions = 0;
  // Three loops of 0.1 s fit into the single frame of 1/3 s, so the callback has to come once, not
  // once per loop. The odd count of yo-yo loops leaves x at 1.
  tweens.MoveX(t, 1, 0.1f).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Transform& instant = NewTransform("instant");
  // Taking a zero duration off the frame time again and again would never use it up. The endless
  // tween still has to write its end value and stay active.
  Tween endless = tweens.MoveY(instant, 2, 0).SetLoops(-1);
  engine::RunFrame(scene, 1 / 3.0f);  // the longest frame there is
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t.position().x, 1);
  EXPECT_EQ(instant.position().y, 2);
  EXPECT_TRUE(endless.active());
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilledWithoutCompleting) {
  Transform& t = NewTransform();
  bool completed = false;
  Tween tween = tweens.MoveX(t, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { completed = true; });
  // 600 frames are 20 loops, an even number, so x is back at the start. The next 15 frames take it
  // half way out, to 0.75 with the default ease.
  Frames(600);
  EXPECT_TRUE(tween.active());
  Frames(15);
  EXPECT_GT(t.position().x, 0.5f);

  // Killing leaves the target where it is: no jump to either end and no completion callback.
  tween.Kill();
  const float killedAt = t.position().x;
  Frames(60);
  EXPECT_FALSE(tween.active());
  EXPECT_FALSE(completed);
  EXPECT_EQ(t.position().x, killedAt);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, KillingATargetOrAllSkipsCompletionAndSparesOthers) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  int completions = 0;
  auto count = [&] { ++completions; };
  Tween moveA = tweens.Move(a, {1, 1}, 0.5f).OnComplete(count);
  Tween scaleA = tweens.Scale(a, 2, 0.5f).OnComplete(count);
  Tween moveB = tweens.Move(b, {1, 1}, 0.5f).OnComplete(count);
  Frames(10);
  const Vec2 killedAt = a.position();

  // Killing by object reaches both tweens on its transform, the move and the scale, while the
  // tween on `b` runs on and makes the one completion counted below.
  tweens.Kill(a.object());
  EXPECT_FALSE(moveA.active());
  EXPECT_FALSE(scaleA.active());
  EXPECT_TRUE(moveB.active());
  Frames(30);
  EXPECT_EQ(a.position(), killedAt);
  EXPECT_EQ(b.position(), (Vec2{1, 1}));
  EXPECT_EQ(completions, 1);

  Tween again = tweens.Move(b, {0, 0}, 0.5f).OnComplete(count);
  // No frame has run since `again` was started, so `b` must still be exactly at {1, 1}.
  tweens.KillAll();
  Frames(30);
  EXPECT_EQ(b.position(), (Vec2{1, 1}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, CompleteJumpsToTheFinalValueOnceAndDeadHandlesDoNothing) {
  Transform& t = NewTransform();
  int completions = 0;
  Tween tween = tweens.MoveX(t, 1, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Frames(10);
  // Complete works at once, without another frame: it skips the rest of both loops, writes the
  // final value and runs the callback before it returns.
  tween.Complete();
  EXPECT_EQ(t.position().x, 0);  // an even yo-yo ends where it began
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.active());

  tween.Complete();
  tween.Kill();
  // Setters on a dead handle must be ignored and still return something to chain on. Adding 10
  // would make a callback that ran by mistake stand out from the one real completion.
  tween.SetLoops(5).SetDelay(1).OnComplete([&] { completions += 10; });
  Frames(60);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(t.position().x, 0);

  // A handle that was never given a tween behaves like a dead one.
  Tween empty;
  EXPECT_FALSE(empty.SetEase(Ease::Linear).active());
}

TEST_F(TweenTest, TimeScaleZeroPausesTweensAndTheirDelays) {
  Transform& t = NewTransform();
  Transform& delayed = NewTransform("delayed");
  tweens.MoveX(t, 1, 0.5f).SetEase(Ease::Linear);
  tweens.MoveX(delayed, 1, 0.5f).SetDelay(0.5f).SetEase(Ease::Linear);
  // After these frames one tween is half done and the other has used half of its delay. The 120
  // paused frames must add nothing to either, so 15 more finish the first tween and the delay
  // together.
  Frames(15);
  scene.time.timeScale = 0;
  Frames(120);
  EXPECT_NEAR(t.position().x, 0.5f, 1e-3f);
  scene.time.timeScale = 1;
  Frames(15);
  EXPECT_EQ(t.position().x, 1);
  EXPECT_NEAR(delayed.position().x, 0, 1e-3f);  // its delay has only just run out
  Frames(15);
  EXPECT_NEAR(delayed.position().x, 0.5f, 1e-3f);
}

// A component whose property a generic tween drives; it notes each write.
class Gauge : public Component {
 public:
  float level = 0;
  // Lets the test make sure that the tween was really writing before its target is destroyed.
  int writes = 0;
};

TEST_F(TweenTest, TweensDieWithTheirTarget) {
  Transform& parent = NewTransform("parent");
  Transform& child = scene.CreateObject("child", &parent).transform();
  Object& holder = scene.CreateObject("holder");
  Gauge& gauge = holder.AddComponent<Gauge>();
  bool completed = false;
  Tween onParent = tweens.Move(parent, {5, 5}, 1).OnComplete([&] { completed = true; });
  Tween onChild = tweens.Scale(child, 3, 1).OnComplete([&] { completed = true; });
  // The lambdas hold a reference to the gauge, which dangles once the component is freed. The
  // tween therefore has to end with the component, even though the object that held it lives on.
  Tween onGauge = tweens.To(
      gauge, [&gauge] { return gauge.level; }, [&gauge](float v) { gauge.level = v, ++gauge.writes; }, 1, 1);
  onGauge.OnComplete([&] { completed = true; });
  Frames(10);
  EXPECT_GT(gauge.writes, 0);

  // Destroying the parent takes the child with it, so the scale tween on the child must end as
  // well.
  scene.Destroy(parent.object());
  scene.Destroy(gauge);  // the component alone; its object stays
  // Gives the scene and the tween system one frame to deal with the destroyed targets before the
  // handles are asked. The later 60 frames go past the 1 s end, where a surviving tween would have
  // completed.
  Frames(1);
  EXPECT_FALSE(onParent.active());
  EXPECT_FALSE(onChild.active());
  EXPECT_FALSE(onGauge.active());
  // Under AddressSanitizer a write to the freed gauge or transforms would fail here.
  Frames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenTest, GenericTweensDriveFloatVecAndColorProperties) {
  Object& o = scene.CreateObject("o");
  // The lambdas write to these locals by reference, so the locals must outlive the tweens. The
  // object `o` is just the target that the tweens are tied to.
  float f = 1;
  Vec2 v{0, 0};
  Color c{1, 1, 1, 1};
  tweens
      .To(
          o, [&] { return f; }, [&](float x) { f = x; }, 3, 0.5f)
      .SetEase(Ease::Linear);
  tweens
      .To(
          o, [&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{2, -2}, 0.5f)
      .SetEase(Ease::Linear);
  tweens
      .To(
          o, [&] { return c; }, [&](Color x) { c = x; }, Color{0, 0.5f, 1, 0}, 0.5f)
      .SetEase(Ease::Linear);
  // Half way, f is between 1 and 3 at 2, c.g between 1 and 0.5 at 0.75, and c.a between 1 and 0 at
  // 0.5.
  Frames(15);
  EXPECT_NEAR(f, 2, 1e-3f);
  EXPECT_NEAR(v.x, 1, 1e-3f);
  EXPECT_NEAR(c.g, 0.75f, 1e-3f);
  EXPECT_NEAR(c.a, 0.5f, 1e-3f);
  Frames(15);
  EXPECT_EQ(f, 3);
  EXPECT_EQ(v, (Vec2{2, -2}));
  EXPECT_EQ(c, (Color{0, 0.5f, 1, 0}));
}

// Does without the fixture, which already has a tween system on its scene; a scene accepts one at
// a time.
TEST(TweenSystemOf, FindsTheSystemOfItsSceneOnly) {
  Scene scene, bare;
  {
    TweenSystem tweens(scene);
    EXPECT_EQ(&TweenSystem::Of(scene), &tweens);
    EXPECT_THROW(TweenSystem::Of(bare), std::logic_error);
    EXPECT_THROW(TweenSystem second(scene), std::logic_error);
  }
  // The block has destroyed the first system, so the scene must have forgotten it, and a new one
  // can take its place.
  EXPECT_THROW(TweenSystem::Of(scene), std::logic_error);
  TweenSystem again(scene);
  EXPECT_EQ(&TweenSystem::Of(scene), &again);
}

}  // namespace
}  // namespace engine
