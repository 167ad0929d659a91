// Whole-game runs of the shipped levels with their hazards, props and companions: the same
// seed and input give the same trace on every level, a bomb hurts only a dog the stroke does
// not shield, a press on a no-draw zone starts no stroke, and the walking dog obeys its keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "run_program.h"
#include "trace_records.h"

namespace e2e {
namespace {

int ShippedLevelCount() {
  std::ifstream game(std::string(INKWALL_SOURCE_DIR) + "/content/screens/Game.json");
  const auto screen = nlohmann::json::parse(game);
  for (const auto& child : screen["children"])
    for (const auto& component : child.value("components", nlohmann::json::array()))
      if (component["type"] == "GameManager") return static_cast<int>(component["fields"]["levels"].size());
  return 0;
}

// Plays level `index` headless with these extra arguments, on a store of its own.
ProgramRun PlayLevel(int index, std::vector<std::string> args, Build build = Build::kTested) {
  TempFolder data;
  args.insert(args.begin(), {"--headless", "--level", std::to_string(index), "--trace", "-", "--data-dir",
                             data.path().string()});
  return RunProgram(args, Display::kOffscreen, build);
}

TEST(LevelMechanics, EveryShippedLevelPlaysTheSameTwiceWithTheSameSeedAndInput) {
  const int levels = ShippedLevelCount();
  ASSERT_GE(levels, 12);
  // Four levels at a time, each played twice by programs of its own; every level twice is
  // many plays, so they run in the optimised build.
  constexpr int kAtOnce = 4;
  for (int first = 0; first < levels; first += kAtOnce) {
    std::vector<std::future<std::pair<ProgramRun, ProgramRun>>> plays;
    for (int index = first; index < std::min(levels, first + kAtOnce); ++index)
      plays.push_back(std::async(std::launch::async, [index] {
        return std::pair{PlayLevel(index, {"--hint", "--seed", "7"}, Build::kOptimised),
                         PlayLevel(index, {"--hint", "--seed", "7"}, Build::kOptimised)};
      }));
    for (size_t i = 0; i < plays.size(); ++i) {
      SCOPED_TRACE(first + static_cast<int>(i));
      const auto [once, again] = plays[i].get();
      ASSERT_EQ(once.exitCode, 0) << once.err;
      EXPECT_GT(Count(once.Trace(), "stage"), 1) << "the level was played";
      EXPECT_TRUE(once.out == again.out) << "the traces differ";
    }
  }
}

// The bomb intro: a bomb on a shelf and one dog, no bees.
constexpr int kBombLevel = 17;

TEST(LevelMechanics, TheBombSparesTheDogBehindTheStrokeAndBlowsUpTheOneInTheOpen) {
  const auto shielded = PlayLevel(kBombLevel, {"--hint"});
  ASSERT_EQ(shielded.exitCode, 0) << shielded.err;
  EXPECT_EQ(Count(shielded.Trace(), "sound", {{"name", "explosion"}}), 1);
  EXPECT_EQ(Count(shielded.Trace(), "sound", {{"name", "dog_hit"}}), 0);
  EXPECT_EQ(Count(shielded.Trace(), "stage", {{"stage", "win"}}), 1);

  // A short line that falls beyond the dog, away from the way from the bomb.
  const auto open = PlayLevel(kBombLevel, {"--stroke", "2.6,4.6 2.8,4.6 3.0,4.6 3.2,4.6 3.4,4.6"});
  const Trace trace = open.Trace();
  EXPECT_EQ(Count(trace, "sound", {{"name", "explosion"}}), 1);
  EXPECT_EQ(Count(trace, "sound", {{"name", "dog_hit"}}), 1);
  EXPECT_EQ(Count(trace, "stage", {{"stage", "lose"}}), 1);
  EXPECT_EQ(Count(trace, "vibrate"), 1);
}

// The no-draw intro: the zone covers the space just over the dog, at world (0, -1.9).
constexpr int kNoDrawLevel = 19;

TEST(LevelMechanics, AStrokeBegunOnTheNoDrawZoneNeverStarts) {
  TempFolder input;
  const auto script = input.Write("zone.txt",
                                  "0.30 down -0.6 -1.9\n"
                                  "0.32 move -0.3 -1.9\n"
                                  "0.34 move 0.0 -1.9\n"
                                  "0.36 move 0.3 -1.9\n"
                                  "0.40 up\n");
  const auto run = PlayLevel(kNoDrawLevel, {"--input", script.string(), "--seconds", "4"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  EXPECT_EQ(Count(trace, "sound", {{"name", "buzz"}}), 0) << "no stroke, so no bees";
  EXPECT_EQ(Count(trace, "stage", {{"stage", "playing"}}), 1);
  EXPECT_EQ(Count(trace, "stage", {{"stage", "lose"}}) + Count(trace, "stage", {{"stage", "win"}}), 0);
}

// The walking intro: a hut on the right; the dog walks into it with D, then any line starts
// the level and it is won without ink spent on a shelter.
constexpr int kWalkingLevel = 39;

TEST(LevelMechanics, TheWalkingDogWalksIntoTheHutOnTheDKey) {
  TempFolder input;
  // A short line far from the dog, drawn once it has had time to walk.
  const std::string line =
      "1.60 down -3.4 4.6\n"
      "1.62 move -3.0 4.6\n"
      "1.64 move -2.6 4.6\n"
      "1.80 up\n";
  const auto walk = input.Write("walk.txt", "0.30 key d down\n1.30 key d up\n" + line);
  const auto stay = input.Write("stay.txt", line);
  const Trace walked = PlayLevel(kWalkingLevel, {"--input", walk.string()}).Trace();
  EXPECT_EQ(Count(walked, "stage", {{"stage", "win"}}), 1);
  EXPECT_EQ(walked.back()["store"]["level_39"], 3) << "three stars: hardly any ink";
  const Trace stayed = PlayLevel(kWalkingLevel, {"--input", stay.string()}).Trace();
  EXPECT_EQ(Count(stayed, "stage", {{"stage", "lose"}}), 1);
}

}  // namespace
}  // namespace e2e
