/*
 * Runs the game as a program and judges it from outside, by exit code, printed text and JSON
 * trace. Each test hands RunProgram a command line. A headless play with `--trace -` is then read
 * through run.Trace() and searched with Has, while check-levels reports are cut up by LevelLines
 * and TableCount. Tests that look at saved progress give the run a fresh TempFolder as data
 * folder, so the store in the last trace record shows what that run alone left. ASSERT guards the
 * steps whose result later lines index into.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

#include "run_program.h"

namespace e2e {
namespace {

using Trace = std::vector<nlohmann::json>;

// Matches a subset: a record counts when its type is equal and it holds at least the given fields,
// so {{"stage", "win"}} also finds a stage record that carries a level and an attempt. Every
// record must have a "type". The fields have to meet in one record, not be spread over several.
bool Has(const Trace& trace, const std::string& type, const nlohmann::json& fields) {
  return std::any_of(trace.begin(), trace.end(), [&](const nlohmann::json& record) {
    if (record["type"] != type) return false;
    // With empty `fields` the loop body does not run and the type alone decides. contains() comes
    // first because operator[] on a const json object requires the key to be there.
    for (const auto& [key, value] : fields.items())
      if (!record.contains(key) || record[key] != value) return false;
    return true;
  });
}

TEST(LevelPlay, TheFirstLevelsHintWinsWithStarsCoinsAndProgress) {
  TempFolder data;
  auto run = RunProgram(
      {"--headless", "--level", "0", "--hint", "--trace", "-", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  // Has ignores order: these checks say that each event happened, not which came first.
  EXPECT_TRUE(Has(trace, "stage", {{"stage", "playing"}}));
  EXPECT_TRUE(Has(trace, "sound", {{"name", "draw"}}));
  EXPECT_TRUE(Has(trace, "sound", {{"name", "buzz"}})) << "the bees came out";
  EXPECT_TRUE(Has(trace, "analytics", {{"event", "start_level_000"}}));
  EXPECT_TRUE(Has(trace, "analytics", {{"event", "win_level_000"}}));
  EXPECT_TRUE(Has(trace, "stage", {{"stage", "win"}}));
  EXPECT_FALSE(Has(trace, "stage", {{"stage", "lose"}}));
  const auto& store = trace.back()["store"];
  // Stars and coins are checked as a minimum, so tuning the rewards does not break the test; the
  // progress values below are exact.
  EXPECT_GE(store["level_0"].get<int>(), 1);
  // The next level has an entry holding 0, which differs from having no entry at all, as after a
  // loss on a new store.
  EXPECT_EQ(store["level_1"], 0);
  EXPECT_EQ(store["pass_level"], 1);
  EXPECT_GE(store["game_coin"].get<int>(), 1);
}

// The hint is drawn beside the script's own input: its tap on Next after the win is played.
TEST(LevelPlay, TheHintAndAnInputScriptsTapsPlayTogether) {
  TempFolder data;
  // The win has to come before 13.5 s, as the button is tapped then; the run's 14 s leave half a
  // second for the next level to start.
  const auto script = data.Write("script.txt", "13.5 tap NextButton\n");
  auto run = RunProgram({"--headless", "--level", "0", "--hint", "--input", script.string(), "--seconds",
                         "14", "--trace", "-", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  EXPECT_TRUE(Has(trace, "stage", {{"stage", "win"}})) << "the hint was drawn";
  EXPECT_TRUE(Has(trace, "tap", {{"name", "NextButton"}})) << "the script's tap was played";
  // Level names in the events count from zero, so the second level is 001.
  EXPECT_TRUE(Has(trace, "analytics", {{"event", "start_level_001"}})) << "Next started level 2";
}

// The stroke is four points along y = -1, only 0.6 units from end to end. The exit code is still
// 0: losing a headless play is a result, not an error of the program.
TEST(LevelPlay, AStrokeThatLeavesTheDogOpenLosesAndChangesNoProgress) {
  TempFolder data;
  auto run = RunProgram({"--headless", "--level", "0", "--stroke", "3,-1 3.2,-1 3.4,-1 3.6,-1", "--trace",
                         "-", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  EXPECT_TRUE(Has(trace, "sound", {{"name", "sting"}}));
  EXPECT_TRUE(Has(trace, "stage", {{"stage", "lose"}}));
  EXPECT_FALSE(Has(trace, "stage", {{"stage", "win"}}));
  const auto& store = trace.back()["store"];
  EXPECT_EQ(store["game_coin"], 0) << "only the wallet's first-start balance";
  // contains() tells a missing key from a stored 0: a loss must not create the entries, not even
  // with a zero in them.
  EXPECT_FALSE(store.contains("level_0"));
  EXPECT_FALSE(store.contains("pass_level"));
}

// Picks the lines that start with "level ", in printed order. rfind with position 0 can match only
// at the line's start, so a "level " further along does not count.
std::vector<std::string> LevelLines(const std::string& out) {
  std::istringstream lines(out);
  std::vector<std::string> found;
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("level ", 0) == 0) found.push_back(line);
  return found;
}

// The count of a row of check-levels' tables ("failing      0").
int TableCount(const std::string& out, const std::string& row) {
  // The space added to `row` stops a name from matching a longer word that begins with it. For
  // "failing      0" the text after the seven letters is "      0"; stoi skips the blanks and
  // gives 0. The first matching row decides.
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(row + " ", 0) == 0) return std::stoi(line.substr(row.size()));
  // A missing row must not look like a count of 0, which is what a passing check expects.
  return -1;
}

// Every shipped level four times over: the optimised build plays them.
TEST(LevelPlay, EveryShippedHintWinsAndTheTrivialStrokesLoseEveryLevelQuietly) {
  auto run = RunProgram({"check-levels"}, Display::kOffscreen, Build::kOptimised);
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_EQ(run.err, "") << "the game's log lines stay out of the check's output";
  const auto lines = LevelLines(run.out);
  // A lower bound, so levels can be added freely. Without it, a report with no level lines would
  // pass the loop below untested.
  EXPECT_GE(lines.size(), 12u);
  for (const auto& line : lines) {
    EXPECT_NE(line.find(": hint won at "), std::string::npos) << line;
    EXPECT_NE(line.find("; trivial strokes: dot lost at "), std::string::npos) << line;
    EXPECT_NE(line.find(", short lost at "), std::string::npos) << line;
    EXPECT_NE(line.find(", far lost at "), std::string::npos) << line;
  }
  EXPECT_EQ(TableCount(run.out, "failing"), 0) << run.out;
}

TEST(LevelPlay, CheckLevelsTakesTheProgramsOptionsAfterItAndFailsALosingHint) {
  TempFolder data;
  const auto trace = data.path() / "check.jsonl";
  auto one = RunProgram({"check-levels", "--level", "2", "--trace", trace.string(), "--data-dir",
                         data.path().string(), "--verbose"});
  EXPECT_EQ(one.exitCode, 0) << one.err;
  ASSERT_EQ(LevelLines(one.out).size(), 1u) << one.out;
  EXPECT_EQ(LevelLines(one.out)[0].rfind("level 2: hint won", 0), 0u) << one.out;
  EXPECT_NE(one.err, "") << "--verbose prints the log";
  Trace records;
  // The trace went to a file here, so it is parsed by hand, one JSON value to a line; a broken
  // line makes parse throw and fails the test.
  std::ifstream lines(trace);
  for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
  EXPECT_TRUE(Has(records, "log", {})) << "the log goes to the trace";
  EXPECT_TRUE(Has(records, "check_result", {{"level", 2}, {"stroke", "hint"}, {"stage", "won"}}));
  for (const char* trivial : {"dot", "short", "far"})
    EXPECT_TRUE(Has(records, "check_result", {{"level", 2}, {"stroke", trivial}, {"stage", "lost"}}))
        << trivial;

  // The first level with a hint too short to shield the dog.
  auto level = nlohmann::json::parse(std::ifstream(INKWALL_SOURCE_DIR "/content/levels/level_000.json"));
  // The braces become the array [[2,1],[3,1]], a line one unit long; pairs starting with a string
  // would become an object instead. The indexes follow the order of children and components in
  // level_000.json and must change with it.
  level["children"][5]["components"][1]["fields"]["points"] = {{2, 1}, {3, 1}};
  const auto file = data.path() / "short_hint.json";
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // program reads it.
  std::ofstream(file) << level.dump();
  auto failing = RunProgram({"check-levels", "--level-file", file.string()});
  EXPECT_NE(failing.exitCode, 0);
  ASSERT_EQ(LevelLines(failing.out).size(), 1u) << failing.out;
  EXPECT_NE(LevelLines(failing.out)[0].find("hint lost"), std::string::npos) << failing.out;
  EXPECT_EQ(TableCount(failing.out, "failing"), 1) << failing.out;
}

// --attempt starts the level at that attempt, named in the trace; it needs a level to start.
TEST(LevelPlay, TheAttemptAskedForIsTheOnePlayedAndNeedsALevel) {
  TempFolder data;
  auto run = RunProgram({"--headless", "--level", "3", "--attempt", "7", "--hint", "--trace", "-",
                         "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // One call with all three fields, so the same record must name the level, the attempt and the
  // stage.
  EXPECT_TRUE(Has(run.Trace(), "stage", {{"stage", "playing"}, {"level", 3}, {"attempt", 7}}));

  auto alone = RunProgram({"--headless", "--attempt", "7", "--data-dir", data.path().string()});
  EXPECT_NE(alone.exitCode, 0);
  EXPECT_NE(alone.err.find("--attempt: starts a level: give it with --level or --level-file"),
            std::string::npos)
      << alone.err;
}

// The hint as a player meets it: at twelve attempts, at six phases of the fixed step, a
// little off each way, and with the level reached by Next from the level before (whose hint
// wins first) and by Retry (after a dot lost it).
TEST(LevelPlay, CheckLevelsProvesEachHintAsAPlayerMeetsIt) {
  TempFolder data;
  const auto file = data.path() / "check.jsonl";
  auto run = RunProgram({"check-levels", "--level", "3", "--trace", file.string()});
  ASSERT_EQ(LevelLines(run.out).size(), 1u) << run.out;
  EXPECT_NE(LevelLines(run.out)[0].find(" of 23 as met;"), std::string::npos) << run.out;
  Trace records;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) records.push_back(nlohmann::json::parse(line));
  std::vector<std::string> conditions;
  // The stages each play went through, by its condition.
  std::map<std::string, std::vector<nlohmann::json>> stages;
  std::string playing;
  // A "check" record opens a play, and the stage records after it belong to that play until the
  // next "check", so this relies on the trace's order. A check without a condition files its
  // stages under the empty name. Idle stages are dropped so that index 0 is the first stage
  // played.
  for (const auto& record : records) {
    if (record["type"] == "check") playing = record.value("condition", "");
    if (record["type"] == "stage" && record["stage"] != "idle") stages[playing].push_back(record);
    if (record["type"] == "check_result" && record["stroke"] == "hint")
      conditions.push_back(record["condition"]);
  }
  ASSERT_EQ(conditions.size(), 23u);
  for (const char* condition : {"attempt 0", "attempt 11", "phase 1", "phase 5", "0.1 left", "0.1 right",
                                "0.1 up", "0.1 down", "after Next", "after Retry"})
    EXPECT_NE(std::find(conditions.begin(), conditions.end(), condition), conditions.end()) << condition;
  const auto& next = stages["after Next"];
  // Looking up an unknown condition in the map yields an empty list, so the size is asserted
  // before indexing. The expected path is level 2 playing, level 2 won, level 3 playing at attempt
  // 0.
  ASSERT_GE(next.size(), 3u);
  EXPECT_EQ(next[0]["level"], 2);
  EXPECT_EQ(next[1]["stage"], "win") << "Next is on the card of the level before, once it is won";
  EXPECT_EQ(next[2]["level"], 3);
  EXPECT_EQ(next[2]["attempt"], 0);
  // This lookup may insert into the map; `next` stays valid because std::map keeps references to
  // its elements. Retry stays on level 3 and raises the attempt from 0 to 1, where Next starts at
  // 0.
  const auto& retry = stages["after Retry"];
  ASSERT_GE(retry.size(), 3u);
  EXPECT_EQ(retry[0]["level"], 3);
  EXPECT_EQ(retry[1]["stage"], "lose") << "a dot far from the dog";
  EXPECT_EQ(retry[2]["level"], 3);
  EXPECT_EQ(retry[2]["attempt"], 1);
  EXPECT_EQ(stages["attempt 7"].front()["attempt"], 7);
}

TEST(LevelPlay, RefusesALevelThatDoesNotExistOrABadStroke) {
  TempFolder data;
  for (const auto& args : {std::vector<std::string>{"--headless", "--level", "999"},
                           std::vector<std::string>{"--headless", "--level", "0", "--stroke", "1,2 3;4"}}) {
    // The list's elements are const, so each command line is copied before the data folder is
    // added.
    std::vector<std::string> withData(args);
    withData.insert(withData.end(), {"--data-dir", data.path().string()});
    auto run = RunProgram(withData);
    EXPECT_NE(run.exitCode, 0);
    // The program's own prefix shows that it reported the error itself, which a nonzero exit code
    // alone would not prove.
    EXPECT_NE(run.err.find("inkwall: "), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace e2e
