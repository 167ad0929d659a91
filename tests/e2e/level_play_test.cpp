#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "run_program.h"

namespace e2e {
namespace {

using Trace = std::vector<nlohmann::json>;

bool Has(const Trace& trace, const std::string& type, const nlohmann::json& fields) {
  return std::any_of(trace.begin(), trace.end(), [&](const nlohmann::json& record) {
    if (record["type"] != type) return false;
    for (const auto& [key, value] : fields.items())
      if (!record.contains(key) || record[key] != value) return false;
    return true;
  });
}

TEST(LevelPlay, TheFirstLevelsHintWinsWithStarsCoinsAndProgress) {
  TempFolder data;
  auto run = RunProgram({"--headless", "--level", "0", "--hint", "--trace", "-", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  EXPECT_TRUE(Has(trace, "stage", {{"stage", "playing"}}));
  EXPECT_TRUE(Has(trace, "sound", {{"name", "draw"}}));
  EXPECT_TRUE(Has(trace, "sound", {{"name", "buzz"}})) << "the bees came out";
  EXPECT_TRUE(Has(trace, "analytics", {{"event", "start_level_000"}}));
  EXPECT_TRUE(Has(trace, "analytics", {{"event", "win_level_000"}}));
  EXPECT_TRUE(Has(trace, "stage", {{"stage", "win"}}));
  EXPECT_FALSE(Has(trace, "stage", {{"stage", "lose"}}));
  const auto& store = trace.back()["store"];
  EXPECT_GE(store["level_0"].get<int>(), 1);
  EXPECT_EQ(store["level_1"], 0);
  EXPECT_EQ(store["pass_level"], 1);
  EXPECT_GE(store["game_coin"].get<int>(), 1);
}

TEST(LevelPlay, AStrokeThatLeavesTheDogOpenLosesAndChangesNoProgress) {
  TempFolder data;
  auto run = RunProgram(
      {"--headless", "--level", "0", "--stroke", "3,-1 3.2,-1 3.4,-1 3.6,-1", "--trace", "-", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  EXPECT_TRUE(Has(trace, "sound", {{"name", "sting"}}));
  EXPECT_TRUE(Has(trace, "stage", {{"stage", "lose"}}));
  EXPECT_FALSE(Has(trace, "stage", {{"stage", "win"}}));
  const auto& store = trace.back()["store"];
  EXPECT_FALSE(store.contains("game_coin"));
  EXPECT_FALSE(store.contains("level_0"));
  EXPECT_FALSE(store.contains("pass_level"));
}

TEST(LevelPlay, EveryShippedLevelIsWonByItsHint) {
  auto run = RunProgram({"check-levels"});
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  std::istringstream lines(run.out);
  std::string line;
  int levels = 0;
  while (std::getline(lines, line)) {
    ++levels;
    EXPECT_NE(line.find(": won, "), std::string::npos) << line;
  }
  EXPECT_GE(levels, 12);
}

TEST(LevelPlay, RefusesALevelThatDoesNotExistOrABadStroke) {
  TempFolder data;
  for (const auto& args : {std::vector<std::string>{"--headless", "--level", "999"},
                           std::vector<std::string>{"--headless", "--level", "0", "--stroke", "1,2 3;4"}}) {
    std::vector<std::string> withData(args);
    withData.insert(withData.end(), {"--data-dir", data.path().string()});
    auto run = RunProgram(withData);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("inkwall: "), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace e2e
