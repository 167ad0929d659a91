// Levels played with their hint in a real window, on an X server of the test's own: a window's
// frames come when the display's beat and the scheduler let them, and the level must still
// play as it does headless, from a first frame that is one frame long.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "run_program.h"
#include "trace_records.h"
#include "virtual_display.h"

namespace e2e {
namespace {

constexpr double kFrame = 1.0 / 60;

// Level 1, and levels whose hint lost in a window while it won headless, when a window's
// jittered frame times put the stroke's points and the physics steps on other frames (five
// of these seven lost in one run).
TEST(WindowPlay, AHintThatWinsHeadlessWinsInAWindowWhoseFirstFrameIsOneFrame) {
  const VirtualDisplay display;
  if (!display.available()) GTEST_SKIP() << display.reason();
  const std::vector<int> levels = {0, 54, 90, 120, 132, 180, 234, 252};
  std::vector<double> wonAt;
  for (int level : levels) {
    TempFolder data;
    const ProgramRun run = RunProgram({"--headless", "--level", std::to_string(level), "--hint", "--trace",
                                       "-", "--data-dir", data.path().string()},
                                      Display::kNone, Build::kOptimised);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    wonAt.push_back(TimeOf(run.Trace(), "stage", {{"stage", "win"}}));
    ASSERT_GT(wonAt.back(), 0) << "level " << level << " is not won headless";
  }
  // Two windows at a time: more would starve each other's frames on a small machine.
  for (size_t first = 0; first < levels.size(); first += 2) {
    std::vector<std::unique_ptr<TempFolder>> data;
    std::vector<std::unique_ptr<StartedProgram>> windows;
    for (size_t i = first; i < first + 2 && i < levels.size(); ++i) {
      data.push_back(std::make_unique<TempFolder>());
      windows.push_back(std::make_unique<StartedProgram>(
          std::vector<std::string>{"--level", std::to_string(levels[i]), "--hint", "--seconds",
                                   std::to_string(wonAt[i] + 0.5), "--trace", "-", "--data-dir",
                                   data.back()->path().string()},
          Display::kX11, Build::kOptimised));
    }
    for (size_t i = 0; i < windows.size(); ++i) {
      const int level = levels[first + i];
      const ProgramRun run = windows[i]->Wait();
      ASSERT_EQ(run.exitCode, 0) << "level " << level << ": " << run.err;
      const Trace trace = run.Trace();
      EXPECT_EQ(Count(trace, "stage", {{"stage", "win"}}), 1) << "level " << level << " in a window";
      EXPECT_EQ(Count(trace, "stage", {{"stage", "lose"}}), 0) << "level " << level << " in a window";
      // The level starts on the run's first frame; its canvas shows on the next.
      EXPECT_LE(TimeOf(trace, "screen", {{"name", "Canvas"}, {"visible", true}}), 2 * kFrame + 1e-4)
          << "level " << level << ": the first frame was longer than a frame";
    }
  }
}

}  // namespace
}  // namespace e2e
