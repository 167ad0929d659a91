/*
 * Runs shakes frame by frame and judges them by their offsets from the start, since the path
 * itself is random. The checks cover how far the offsets reach, how they fade, which line they
 * follow, whether they are whole numbers and whether the target ends exactly where it began. Most
 * of this rests on Record, which needs the shake to be started just before it is called.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class ShakeTest : public TweenTest {
 protected:
  // The offsets from `start` of every frame of a shake of `frames` frames, and of `after`
  // more frames once it is over.
  std::vector<Vec2> Record(Transform& t, Vec2 start, int frames, int after = 10) {
    // Entry i is the offset after i + 1 frames, so a shake of 60 frames ends at entry 59.
    std::vector<Vec2> offsets;
    for (int i = 0; i < frames + after; ++i) {
      Frames(1);
      offsets.push_back(t.position() - start);
    }
    return offsets;
  }
};

// Both parts of the strength must be non-zero, because the test divides by them.
struct StrengthCase {
  std::string name;
  Vec2 strength;
  bool fadeOut;
  friend void PrintTo(const StrengthCase& c, std::ostream* out) { *out << c.name; }
};

class ShakeStrength : public ShakeTest, public testing::WithParamInterface<StrengthCase> {};

TEST_P(ShakeStrength, StaysWithinStrengthAndEndsExactlyOnTheStart) {
  const StrengthCase& c = GetParam();
  // Neither coordinate is exact in binary, so adding an offset and taking it away again could
  // leave a rounding remainder; the exact check at the end demands the start itself.
  const Vec2 start{3.3f, -4.7f};
  Transform& t = NewTransform("shaken", start);
  Tween shake = tweens.ShakePosition(t, 1, c.strength, 10, 90, false, c.fadeOut);
  const std::vector<Vec2> offsets = Record(t, start, 60);

  float widest = 0;
  // Leaves out entry 59, the frame on which the 1 s shake is over and the offset must be zero.
  for (size_t i = 0; i + 1 < 60; ++i) {
    const Vec2 o = offsets[i];
    // Inside the ellipse of the strength's half-axes.
    const float reach = std::hypot(o.x / c.strength.x, o.y / c.strength.y);
    EXPECT_LE(reach, 1 + 1e-4f) << "frame " << i;
    widest = std::max(widest, reach);
  }
  EXPECT_GT(widest, 0.5f) << "the shake hardly moved";
  for (size_t i = 59; i < offsets.size(); ++i) EXPECT_EQ(offsets[i], (Vec2{0, 0})) << "frame " << i;
  EXPECT_FALSE(shake.active());
}

INSTANTIATE_TEST_SUITE_P(Strengths, ShakeStrength,
                         testing::Values(StrengthCase{"Round", {0.5f, 0.5f}, true},
                                         StrengthCase{"Flat", {2, 0.1f}, true},
                                         StrengthCase{"FullThroughout", {0.5f, 0.5f}, false}),
                         [](const testing::TestParamInfo<StrengthCase>& info) { return info.param.name; });

// Longest offset in the half-open range from `from` to `to`, or 0 if it is empty; `to` must not
// exceed the number of offsets.
float Widest(const std::vector<Vec2>& offsets, size_t from, size_t to) {
  float widest = 0;
  for (size_t i = from; i < to; ++i) widest = std::max(widest, glm::length(offsets[i]));
  return widest;
}

TEST_F(ShakeTest, FadeOutShrinksTheOffsetsTowardsTheEnd) {
  Transform& faded = NewTransform("faded");
  tweens.ShakePosition(faded, 1, 1.0f, 10, 90, false, true);
  const std::vector<Vec2> offsets = Record(faded, {0, 0}, 60, 0);
  EXPECT_GT(Widest(offsets, 0, 15), 0.8f);
  EXPECT_LT(Widest(offsets, 45, 60), 0.4f);
}

// At vibrato 10 the expected count is 8: nine offsets on alternating sides, then the return to the
// start.
TEST_F(ShakeTest, NoRandomnessShakesAlongOneLineReversingVibratoTimesASecond) {
  for (float vibrato : {10.0f, 20.0f}) {
    SCOPED_TRACE(vibrato);
    Transform& t = NewTransform("line");
    tweens.ShakePosition(t, 1, 1.0f, vibrato, 0);
    const std::vector<Vec2> offsets = Record(t, {0, 0}, 60, 0);
    // A unit vector, so the cross product below is the distance from the line and the dot product
    // the signed way along it. The third offset must not be zero, or there is no direction to
    // normalise.
    const Vec2 line = glm::normalize(offsets[2]);
    int reversals = 0;
    float previous = 0;
    for (const Vec2& o : offsets) {
      EXPECT_NEAR(line.x * o.y - line.y * o.x, 0, 1e-4f);  // on the line through the start
      const float along = glm::dot(o, line);
      // A sample this close to the start has no clear side, so `previous` keeps the last clear
      // one. It begins at 0, so the first sample cannot count as a reversal.
      if (std::abs(along) > 1e-4f) {
        if (previous * along < 0) ++reversals;
        previous = along;
      }
    }
    // The offsets alternate sides: one side change per new offset after the first.
    EXPECT_EQ(reversals, static_cast<int>(vibrato) - 2);
    scene.Destroy(t.object());
  }
}

TEST_F(ShakeTest, SnappingKeepsWholeUnits) {
  Transform& t = NewTransform("pixels", {100, 200});
  tweens.ShakePosition(t, 0.5f, 8.0f, 20, 90, true);
  // The start is whole, so whole offsets also mean whole positions.
  for (const Vec2& o : Record(t, {100, 200}, 30)) {
    EXPECT_EQ(o.x, std::round(o.x));
    EXPECT_EQ(o.y, std::round(o.y));
  }
}

TEST(Shake, TheSceneSeedDecidesThePath) {
  auto path = [](uint32_t seed) {
    // Each call builds its own scene, so random numbers drawn for one path cannot shift the next.
    Scene scene(seed);
    TweenSystem tweens(scene);
    Transform& t = scene.CreateObject("t").transform();
    tweens.ShakePosition(t, 0.5f, 1.0f);
    std::vector<Vec2> positions;
    for (int i = 0; i < 30; ++i) {
      engine::RunFrame(scene, 1 / 60.0f);
      positions.push_back(t.position());
    }
    return positions;
  };
  EXPECT_EQ(path(7), path(7));
  EXPECT_NE(path(7), path(8));
}

TEST_F(ShakeTest, ShakesAnyVecPropertyOfATarget) {
  Object& o = scene.CreateObject("o");
  Vec2 anchored{50, 60};
  // The lambdas hold `anchored` by reference, so it must outlive the shake. 0.25 s is 15 frames,
  // the 5 and the 10 run below.
  Tween shake = tweens.Shake(
      o, [&] { return anchored; }, [&](Vec2 v) { anchored = v; }, ShakeDef{.duration = 0.25f});
  Frames(5);
  EXPECT_NE(anchored, (Vec2{50, 60}));
  Frames(10);
  EXPECT_EQ(anchored, (Vec2{50, 60}));
  EXPECT_FALSE(shake.active());
}

}  // namespace
}  // namespace engine
