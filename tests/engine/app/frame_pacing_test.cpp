// Windowed frames are held to the display's rate: a frame that ends early sleeps until its
// deadline, one that ran late does not make the next ones hurry, and once presenting is
// seen to wait for the display the pacer adds no sleep of its own. The frame statistics
// read back what they were given.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/frame_pacer.h"
#include "engine/app/frame_stats.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

TEST(FramePacer, EndsEachFrameAPeriodAfterTheLastAndStartsAfreshAfterAnOverrun) {
  // The schedule starts when the pacer is made: the fourth frame ends four periods later.
  const Clock::time_point start = Clock::now();
  FramePacer pacer(100);
  EXPECT_EQ(pacer.period(), 10ms);
  for (int i = 0; i < 4; ++i) pacer.EndFrame(false);
  EXPECT_GE(Seconds(Clock::now() - start), 0.0399);

  // A frame four periods long: the next deadline is one period from its end, not the
  // deadlines it missed, which would let the next frame end at once.
  std::this_thread::sleep_for(40ms);
  pacer.EndFrame(false);
  const Clock::time_point late = Clock::now();
  pacer.EndFrame(false);
  EXPECT_GE(Seconds(Clock::now() - late), 0.009);
  EXPECT_EQ(FramePacer(0).period(), FramePacer(FramePacer::kDefaultHz).period())
      << "an unknown rate is 60 Hz";
}

TEST(FramePacer, PresentsThatWaitForTheDisplayTakeThePacersPlace) {
  FramePacer pacer(1);  // one frame a second: any sleep of its own would show
  for (size_t i = 0; i < FramePacer::kPresentsJudged; ++i) pacer.Presented(0ms);
  EXPECT_FALSE(pacer.vsyncSeen());
  for (size_t i = 0; i < FramePacer::kPresentsJudged; ++i) pacer.Presented(900ms);
  EXPECT_TRUE(pacer.vsyncSeen());
  const Clock::time_point start = Clock::now();
  pacer.EndFrame(true);
  EXPECT_LT(Seconds(Clock::now() - start), 0.5);
}

TEST(FrameStats, SummarisesWorkPhasesPresentsAndTheFramesShownASecond) {
  FrameStats stats(Clock::now());
  for (int ms = 1; ms <= 100; ++ms) {
    const bool shown = ms % 2 == 0;
    FrameStats::Phases phases{
        .physics = std::chrono::milliseconds(ms), .update = 1ms, .blits = shown ? 4ms : 0ms};
    if (shown) phases.present = 2ms;
    stats.Add(std::chrono::milliseconds(ms), phases, shown);
  }
  const FrameStats::Summary s = stats.Summarise();
  EXPECT_EQ(s.frames, 100);
  EXPECT_EQ(s.shown, 50);
  EXPECT_DOUBLE_EQ(s.medianMs, 50);
  EXPECT_DOUBLE_EQ(s.p99Ms, 99);
  EXPECT_DOUBLE_EQ(s.maxMs, 100);
  EXPECT_DOUBLE_EQ(s.presentMedianMs, 2);
  EXPECT_GE(s.firstShownMs, 0);

  EXPECT_NE(FrameStats::Line(s).find("work median 50.00 ms, 99th 99.00 ms, max 100.00 ms"),
            std::string::npos);
  // Each phase over every frame, shown or not.
  EXPECT_DOUBLE_EQ(s.physics.meanMs, 50.5);
  EXPECT_DOUBLE_EQ(s.physics.p99Ms, 99);
  EXPECT_DOUBLE_EQ(s.blits.meanMs, 2);
  EXPECT_DOUBLE_EQ(s.present.maxMs, 2);
  EXPECT_DOUBLE_EQ(s.frame.maxMs, 102) << "the work and the present";
  EXPECT_NE(FrameStats::PhasesLine(s).find(
                "physics 50.50 / 99.00 / 100.00, update 1.00 / 1.00 / 1.00, draw list "
                "0.00 / 0.00 / 0.00, blits 2.00 / 4.00 / 4.00, present 1.00 / 2.00 / 2.00"),
            std::string::npos)
      << FrameStats::PhasesLine(s);
}

}  // namespace
}  // namespace engine
