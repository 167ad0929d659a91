// A window's frames counted as whole game frames: jitter around the display's beat is
// absorbed and paid back, a late frame catches up the frames it missed, and the game keeps
// to real time.
#include "engine/app/frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kPeriod = static_cast<float>(1.0 / 60);

TEST(FrameClock, CountsEachFrameAsTheWholeGameFramesItTook) {
  struct Case {
    const char* what;
    std::vector<float> real;
    std::vector<int> frames;
  };
  const std::vector<Case> cases = {
      {"on the beat", {kPeriod, kPeriod}, {1, 1}},
      {"late, then early by as much", {0.0190f, 0.0143f}, {1, 1}},
      {"a dropped frame", {0.0338f}, {2}},
      {"steadily late, paid back with a frame", std::vector<float>(5, 0.0210f), {1, 2, 1, 1, 1}},
      {"far too early: the next frame runs its share", {0.0060f, 0.0270f}, {0, 2}},
      {"a stall catches up only so far", {0.5f, kPeriod}, {FrameClock::kMostFrames, 1}},
  };
  for (const Case& c : cases) {
    FrameClock clock(60);
    for (size_t i = 0; i < c.real.size(); ++i)
      EXPECT_EQ(clock.Frames(c.real[i]), c.frames[i]) << c.what << ", frame " << i;
  }
}

TEST(FrameClock, KeepsToRealTimeOverManyJitteredFrames) {
  FrameClock clock(60);
  double real = 0, game = 0;
  for (int i = 0; i < 6000; ++i) {
    // Up to half a period either way, a little late on average, as a sleeping pacer is.
    const float took = kPeriod * (1.03f + 0.5f * static_cast<float>(std::sin(i * 1.7)));
    real += took;
    game += clock.Frames(took) * clock.period();
  }
  EXPECT_NEAR(game, real, kPeriod);
}

TEST(FrameClock, TakesTheDisplaysRateOrSixtyWhenItIsUnknown) {
  EXPECT_FLOAT_EQ(FrameClock(144).period(), static_cast<float>(1.0 / 144));
  EXPECT_FLOAT_EQ(FrameClock(0).period(), kPeriod);
}

}  // namespace
}  // namespace engine
