// The author's tools as an author runs them: the solver on a level that lost its hint, with
// the generic strokes as candidates, and on one no stroke can win, the near-copy check on a
// level slid sideways, the snapshot written over itself, the hint wiring of level files, and
// the list filled with copies.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/read_file.h"
#include "run_program.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Parses the shipped file anew on each call, so a test may change its copy freely. A missing or
// malformed file makes parse throw, which fails the test.
nlohmann::json Level(const char* file) {
  return nlohmann::json::parse(std::ifstream(std::string(INKWALL_SOURCE_DIR "/content/levels/") + file));
}

// The temporary stream closes at the end of the statement, so the text is on disk before a program
// started next reads it.
void Write(const fs::path& file, const nlohmann::json& json) { std::ofstream(file) << json.dump(1) << '\n'; }

// The level without its Hint child and without the reference to it.
nlohmann::json WithoutHint(nlohmann::json level) {
  auto& children = level["children"];
  // remove_if keeps the order of the other children, which matters to callers that reach them by
  // index.
  children.erase(
      std::remove_if(children.begin(), children.end(), [](const auto& c) { return c["name"] == "Hint"; }),
      children.end());
  // The reference sits in the first component; left there, it would name a child that is gone.
  level["components"][0]["fields"].erase("hint");
  return level;
}

TEST(LevelTools, TheSolverWritesAWinningHintForALevelThatLostItsOwn) {
  TempFolder folder;
  // The first level slid sideways, under another name, and without a hint.
  nlohmann::json level = WithoutHint(Level("level_000.json"));
  level["name"] = "slid";
  for (auto& child : level["children"])
    if (child.contains("transform"))
      child["transform"]["position"][0] = child["transform"]["position"][0].get<double>() + 1.2;
  const fs::path file = folder.path() / "slid.json";
  Write(file, level);

  auto solved = RunProgram({"solve", file.string(), "--families", "dome,arc"});
  ASSERT_EQ(solved.exitCode, 0) << solved.out << solved.err;
  EXPECT_THAT(solved.out, HasSubstr("solve: slid: "));
  EXPECT_THAT(solved.out, HasSubstr("strokes tried in"));
  EXPECT_THAT(solved.out, HasSubstr("the hint is written to " + file.string()));
  const auto written = nlohmann::json::parse(std::ifstream(file));
  EXPECT_EQ(written["components"][0]["fields"]["hint"], "Hint");
  EXPECT_EQ(written["children"].back()["name"], "Hint");

  // The hint wins; the level is still refused, as a shifted copy of the first.
  auto checked = RunProgram({"check-levels", "--level-file", file.string()});
  EXPECT_NE(checked.exitCode, 0);
  EXPECT_THAT(checked.out, HasSubstr(": hint won at "));
  EXPECT_THAT(checked.out, HasSubstr(", won 22 of 22 as met;"))
      << "the solver proved it as a player meets it (no Next reaches a level after the last)";
  EXPECT_THAT(checked.out, HasSubstr("FAILS: a near-copy of level 0 (1.00)"));
}

// The strokes a player draws without reading the level are candidates too: on the bomb's
// level a plain wall beside the dog shields it with the least ink, and the hint must say so.
TEST(LevelTools, TheSolverOffersTheGenericStrokesAsHints) {
  TempFolder folder;
  const fs::path file = folder.path() / "level_017.json";
  Write(file, Level("level_017.json"));
  const std::string before = *engine::ReadFile(file);
  auto run = RunProgram({"solve", file.string(), "--families", "generic", "--dry-run"});
  ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_THAT(run.out, HasSubstr("(generic "));
  EXPECT_THAT(run.out, HasSubstr("best: generic about wall left about dog 0, 3 stars"));
  EXPECT_EQ(*engine::ReadFile(file), before) << "a dry run writes nothing";
}

TEST(LevelTools, TheSolverGivesUpCleanlyOnALevelNoStrokeWins) {
  TempFolder folder;
  // Ink for a short line only, and bees from three sides.
  nlohmann::json level = WithoutHint(Level("level_000.json"));
  level["name"] = "hopeless";
  auto& fields = level["components"][0]["fields"];
  fields["LineLenghLimit"] = 2.0;
  fields["countOfBeePerBeehive"] = 10;
  fields["beeSpawnLst"] = {"Hive0", "Hive1", "Hive2"};
  auto& children = level["children"];
  children[0]["overrides"]["DrawingManager"]["lenghLimit"] = 2.0;
  for (const auto& [name, x] : {std::pair{"Hive1", -3.5}, std::pair{"Hive2", 3.5}}) {
    nlohmann::json hive = children[4];
    hive["name"] = name;
    hive["transform"]["position"] = {x, -1};
    children.push_back(hive);
  }
  const fs::path file = folder.path() / "hopeless.json";
  Write(file, level);
  const std::string before = *engine::ReadFile(file);

  auto run = RunProgram({"solve", file.string()});
  EXPECT_EQ(run.exitCode, 1) << run.out << run.err;
  EXPECT_THAT(run.out,
              HasSubstr("solve: hopeless: no stroke won as a player meets it; the level keeps its hint\n"));
  EXPECT_EQ(*engine::ReadFile(file), before) << "the file is left as it was";
}

TEST(LevelTools, TwoSnapshotsInARowLeaveOneFileHoldingTheSecond) {
  TempFolder data;
  const fs::path folder = data.path() / "RenderOutput";
  const fs::path file = folder / "R_1.png";
  auto first = RunProgram({"snapshot", "--level", "0", "--data-dir", data.path().string()});
  ASSERT_EQ(first.exitCode, 0) << first.err;
  // Has to be read before the second run, which writes to the same path.
  const std::string firstPicture = *engine::ReadFile(file);
  auto second = RunProgram({"snapshot", "--level", "5", "--show-hint", "--data-dir", data.path().string()});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const std::string secondPicture = *engine::ReadFile(file);

  EXPECT_NE(firstPicture, secondPicture);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "one file";
  // The size is in whole kilobytes, rounded down by the integer division: 2500 bytes print as
  // "2Kb". The comparison takes in all of standard error, so one more log line would fail it.
  const std::string lines = file.string() + "\n" + std::to_string(secondPicture.size() / 1024) +
                            "Kb was saved as: " + folder.string() + "\n";
  EXPECT_EQ(second.err, lines);
  // The same level again makes the same picture: the file holds the second snapshot.
  auto again = RunProgram({"snapshot", "--level", "5", "--show-hint", "--data-dir", data.path().string()});
  ASSERT_EQ(again.exitCode, 0) << again.err;
  EXPECT_EQ(*engine::ReadFile(file), secondPicture);
}

// A copy of the shipped content to change.
fs::path CopyOfContent(const TempFolder& folder) {
  // Call it once for a folder: fs::copy without an overwrite option throws when a target file
  // already exists.
  const fs::path content = folder.path() / "content";
  fs::copy(INKWALL_SOURCE_DIR "/content", content, fs::copy_options::recursive);
  return content;
}

TEST(LevelTools, GetHintWiresEveryLevelsHintToItsHintChild) {
  TempFolder folder;
  const fs::path content = CopyOfContent(folder);
  nlohmann::json level = Level("level_003.json");
  level["components"][0]["fields"].erase("hint");
  Write(content / "levels" / "level_003.json", level);
  EXPECT_NE(RunProgram({"check-levels", "--content", content.string(), "--level", "3"}).exitCode, 0)
      << "a level without its hint does not load";

  auto run = RunProgram({"get-hint", "--content", content.string()});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  // Standard output names only the level that was changed, so equality also shows that no other
  // level needed wiring.
  EXPECT_EQ(run.out,
            (content / "levels" / "level_003.json").string() + ": the hint is wired to its child \"Hint\"\n");
  const auto oks = std::count(run.err.begin(), run.err.end(), '\n');
  // Counts each line on standard error, the repaired level's among them, so a folder of 13 entries
  // with its README gives 12.
  EXPECT_EQ(oks, std::distance(fs::directory_iterator(content / "levels"), fs::directory_iterator()) - 1)
      << "an \"ok\" for every level's Hint (the folder's README is no level)";
  // The command refused above now succeeds, which shows that the wiring reached the file.
  EXPECT_EQ(RunProgram({"check-levels", "--content", content.string(), "--level", "3"}).exitCode, 0);
}

TEST(LevelTools, TakeLevelFillsTheUpperListWithCopiesOfLevelsTenToNinetyNine) {
  TempFolder folder;
  const fs::path content = CopyOfContent(folder);
  const fs::path out = folder.path() / "Game.json";
  auto screen = nlohmann::json::parse(std::ifstream(content / "screens" / "Game.json"));
  // Points into screen, so changes made through it are part of what Write later saves.
  nlohmann::json* levels = nullptr;
  for (auto& child : screen["children"])
    if (child.contains("components"))
      for (auto& component : child["components"])
        if (component["type"] == "GameManager") levels = &component["fields"]["levels"];
  ASSERT_NE(levels, nullptr);
  constexpr size_t kNames = 12;
  // Has to be a copy: levels->clear() below empties the very array the pointer leads to.
  const nlohmann::json shipped = *levels;
  ASSERT_GE(shipped.size(), kNames);

  // A list too short to have an upper part to fill.
  levels->clear();
  for (size_t i = 0; i < kNames; ++i) levels->push_back(shipped[i]);
  Write(content / "screens" / "Game.json", screen);
  auto tooShort = RunProgram({"take-level", "--content", content.string(), "--out", out.string()});
  EXPECT_NE(tooShort.exitCode, 0);

  // A list of 300 entries, each naming a level as its index modulo 12.
  levels->clear();
  // Index 100 names shipped[4] and index 299 names shipped[11], for example.
  for (size_t i = 0; i < 300; ++i) levels->push_back(shipped[i % kNames]);
  Write(content / "screens" / "Game.json", screen);
  auto run = RunProgram({"take-level", "--content", content.string(), "--out", out.string(), "--seed", "7"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto taken = nlohmann::json::parse(std::ifstream(out));
  nlohmann::json list;
  for (const auto& child : taken["children"])
    if (child.contains("components"))
      for (const auto& component : child["components"])
        if (component["type"] == "GameManager") list = component["fields"]["levels"];
  ASSERT_EQ(list.size(), 300u);
  std::set<std::string> upper;
  for (size_t k = 0; k < 300; ++k) {
    // The first hundred entries and the very last stay as they were; the 199 from 100 to 298 are
    // replaced.
    if (k < 100 || k == 299) {
      EXPECT_EQ(list[k], (*levels)[k]) << k;
      continue;
    }
    upper.insert(list[k].get<std::string>());
    bool fromTheMiddle = false;
    // Compares names and not positions, since each name recurs every 12 entries and a pick cannot
    // be traced to one index.
    for (size_t a = 10; a < 100; ++a) fromTheMiddle = fromTheMiddle || list[k] == (*levels)[a];
    EXPECT_TRUE(fromTheMiddle) << k;
  }
  // Fewer than 12 neighbouring entries cannot hold all the names, so picks from a narrow stretch
  // would fall short here.
  EXPECT_EQ(upper.size(), kNames) << "picks spread over the whole middle of the list";
}

}  // namespace
}  // namespace e2e
