#include "engine/input/input_script_player.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/input_script.h"

namespace engine {
namespace {

std::vector<int> Lines(std::span<const InputEvent> events) {
  std::vector<int> lines;
  for (const InputEvent& event : events) lines.push_back(event.line);
  return lines;
}

TEST(InputScriptPlayerTest, HandsOutDueEventsInOrderEachOnce) {
  InputScriptPlayer player(InputScript::Parse("0 down 0 0\n"    // line 1
                                              "0.5 move 1 0\n"  // line 2
                                              "0.5 move 2 0\n"  // line 3
                                              "1 up\n"          // line 4
                                              "3 tap door\n",   // line 5
                                              "input.txt")
                               .events());
  EXPECT_EQ(Lines(player.Due(0)), (std::vector<int>{1}));
  EXPECT_EQ(Lines(player.Due(0)), (std::vector<int>{}));
  EXPECT_EQ(Lines(player.Due(0.4)), (std::vector<int>{}));
  // An event whose time is exactly reached is due, and events with equal times come out together.
  EXPECT_EQ(Lines(player.Due(0.5)), (std::vector<int>{2, 3}));
  // A long frame releases everything it stepped over, still in order.
  EXPECT_EQ(Lines(player.Due(2.9)), (std::vector<int>{4}));
  EXPECT_FALSE(player.finished());
  EXPECT_EQ(Lines(player.Due(10)), (std::vector<int>{5}));
  EXPECT_TRUE(player.finished());
  EXPECT_TRUE(player.Due(20).empty());
}

TEST(InputScriptPlayerTest, RoundTimeFiresOnTheFrameThatReachesIt) {
  // Fifty 0.02 s frames add up to just under 1.0 in float steps.
  InputScriptPlayer player(InputScript::Parse("1 tap lever\n", "input.txt").events());
  Time clock;
  int firedOnFrame = 0;
  // The limit of 60 frames ends the loop if the event never fires; `firedOnFrame` then stays 0 and
  // the check fails.
  while (clock.frameCount < 60 && firedOnFrame == 0) {
    clock.BeginFrame(0.02f);
    if (!player.Due(clock.time).empty()) firedOnFrame = static_cast<int>(clock.frameCount);
  }
  // A plain comparison with a float sum just under 1.0 would fire one frame late, on 51.
  EXPECT_EQ(firedOnFrame, 50);
}

// A stroke added while the script plays takes its place among the events still due: what
// was handed out stays handed out, and at one time the script's own event comes first.
TEST(InputScriptPlayerTest, AddedEventsJoinTheOnesStillDueByTime) {
  InputScriptPlayer player(InputScript::Parse("0 tap a\n"   // line 1
                                              "1 tap b\n"   // line 2
                                              "3 tap c\n",  // line 3
                                              "input.txt")
                               .events());
  EXPECT_EQ(Lines(player.Due(0.5)), (std::vector<int>{1}));
  player.Add(InputScript::Parse("\n\n\n0.2 down 0 0\n"  // line 4, already past: due at once
                                "1 move 1 0\n"          // line 5, after line 2
                                "2 up\n",               // line 6
                                "stroke")
                 .events());
  EXPECT_EQ(Lines(player.Due(0.5)), (std::vector<int>{4}));
  EXPECT_EQ(Lines(player.Due(2)), (std::vector<int>{2, 5, 6}));
  EXPECT_EQ(Lines(player.Due(3)), (std::vector<int>{3}));
  EXPECT_TRUE(player.finished());
  player.Add({});
  EXPECT_TRUE(player.finished());
}

TEST(InputScriptPlayerTest, EmptyScriptIsFinishedAtOnce) {
  InputScriptPlayer player({});
  EXPECT_TRUE(player.finished());
  EXPECT_TRUE(player.Due(100).empty());
}

}  // namespace
}  // namespace engine
