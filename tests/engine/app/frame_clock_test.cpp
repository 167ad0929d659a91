// A window's frames counted in whole display periods: jitter around the beat is absorbed and
// paid back, so the game keeps to real time, and frames far off the beat count as they were.
#include "engine/app/frame_clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kPeriod = static_cast<float>(1.0 / 60);

TEST(FrameClock, CountsFramesNearTheBeatAsWholePeriodsAndOthersAsTheyWere) {
  struct Case {
    const char* what;
    std::vector<float> real, game;
  };
  const std::vector<Case> cases = {
      {"on the beat", {kPeriod, kPeriod}, {kPeriod, kPeriod}},
      {"late, then early by as much", {0.0180f, 0.0153f}, {kPeriod, kPeriod}},
      {"a dropped frame", {0.0338f}, {2 * kPeriod}},
      {"half a period, off the beat", {0.0083f, kPeriod}, {0.0083f, kPeriod}},
      {"steadily late, paid back in a whole period",
       std::vector<float>(8, 0.0190f),
       {kPeriod, kPeriod, kPeriod, kPeriod, kPeriod, kPeriod, kPeriod, 2 * kPeriod}},
      // Lateness carried past a frame off the beat is no longer owed.
      {"off the beat, then on it", {0.0203f, 0.0060f, kPeriod}, {kPeriod, 0.0060f, kPeriod}},
  };
  for (const Case& c : cases) {
    FrameClock clock(60);
    for (size_t i = 0; i < c.real.size(); ++i)
      EXPECT_FLOAT_EQ(clock.Count(c.real[i]), c.game[i]) << c.what << ", frame " << i;
  }
}

TEST(FrameClock, KeepsToRealTimeOverManyJitteredFrames) {
  FrameClock clock(60);
  double real = 0, game = 0;
  for (int i = 0; i < 6000; ++i) {
    // Up to a fifth of a period either way, a little late on average, as a sleeping pacer is.
    const float took = kPeriod * (1.02f + 0.2f * static_cast<float>(std::sin(i * 1.7)));
    real += took;
    const float counted = clock.Count(took);
    EXPECT_FLOAT_EQ(std::round(counted / kPeriod) * kPeriod, counted) << "frame " << i;
    game += counted;
  }
  EXPECT_NEAR(game, real, kPeriod);
}

TEST(FrameClock, TakesTheDisplaysRateOrSixtyWhenItIsUnknown) {
  EXPECT_FLOAT_EQ(FrameClock(144).Count(1.0f / 144), 1.0f / 144);
  EXPECT_FLOAT_EQ(FrameClock(0).Count(0.0170f), kPeriod);
}

}  // namespace
}  // namespace engine
