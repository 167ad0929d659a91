// Whole-game runs of the shipped levels with their hazards, props and companions: the same
// seed and input give the same trace on every level, fans and black holes push the same at
// any frame rate, a bomb hurts only a dog the stroke does not shield, a press on a no-draw zone starts no
// stroke, and the walking dog obeys its keys.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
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
ProgramRun PlayLevel(int index, std::vector<std::string> args) {
  TempFolder data;
  args.insert(args.begin(), {"--headless", "--level", std::to_string(index), "--trace", "-", "--data-dir",
                             data.path().string()});
  return RunProgram(args);
}

TEST(LevelMechanics, EveryShippedLevelPlaysTheSameTwiceWithTheSameSeedAndInput) {
  const int levels = ShippedLevelCount();
  ASSERT_GE(levels, 12);
  // check-levels plays every level with its hint and its trivial strokes, in child processes
  // on every core, and gathers the records of each play in order; that is many plays, so
  // they run in the optimised build.
  TempFolder traces;
  const auto traceOf = [&](const std::string& name) {
    const std::string file = (traces.path() / name).string();
    RunProgram({"check-levels", "--quick", "--seed", "7", "--trace", file}, Display::kOffscreen,
               Build::kOptimised);
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string once = traceOf("once.jsonl"), again = traceOf("again.jsonl");
  Trace records;
  std::istringstream lines(once);
  for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
  EXPECT_EQ(Count(records, "check_result"), 4 * levels) << "the hint once and three trivial strokes a level";
  EXPECT_GT(Count(records, "stage"), 4 * levels) << "every level was played";
  EXPECT_TRUE(once == again) << "the traces differ";
}

// A fan level and a black hole level, whose pushes once summed once a frame: at 120 and 144
// frames a second the dog was blown or pulled into harm.
TEST(LevelMechanics, FansAndBlackHolesPlayTheSameAtEveryFrameRate) {
  // What each frame does lands on that rate's own frames: the stroke's release, then the
  // countdown's end, each up to a frame of the slowest rate late.
  constexpr double kLatest = 2.0 / 30;
  const auto played = [](int level, double rate) {
    const auto run = PlayLevel(level, {"--hint", "--frame-rate", std::to_string(rate)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The level's own records: the stages and what it sounds and shakes.
    Trace records;
    for (const auto& record : run.Trace())
      if (record["type"] == "stage" || record["type"] == "sound" || record["type"] == "vibrate")
        records.push_back(record);
    return records;
  };
  const auto what = [](const nlohmann::json& record) {
    nlohmann::json it = record;
    it.erase("t");
    it.erase("frame");
    return it;
  };
  for (int level : {24, 29}) {
    const Trace at60 = played(level, 60);
    ASSERT_EQ(RecordsOf(at60, "stage").back()["stage"], "win") << "level " << level;
    for (double rate : {30.0, 120.0, 144.0}) {
      SCOPED_TRACE(testing::Message() << "level " << level << " at " << rate << " frames a second");
      const Trace records = played(level, rate);
      ASSERT_EQ(records.size(), at60.size());
      for (size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(what(records[i]), what(at60[i])) << "record " << i;
        EXPECT_NEAR(records[i]["t"].get<double>(), at60[i]["t"].get<double>(), kLatest) << "record " << i;
      }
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
