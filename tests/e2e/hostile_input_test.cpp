// The program against input written to hurt it and against a second copy of itself: hostile
// level files and content are refused with their file and place, a trace it cannot write ends
// the run, and two copies on one data folder never both run to lose a win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "run_program.h"

namespace e2e {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

json FirstLevel() { return json::parse(std::ifstream(INKWALL_SOURCE_DIR "/content/levels/level_000.json")); }

struct HostileLevel {
  const char* what;
  std::function<std::string()> text;  // the level file
  const char* message;                // after "<file>: "
};

const HostileLevel kHostileLevels[] = {
    {"BorderThatIsTheLevelItself",
     [] {
       json level = FirstLevel();
       level["components"][0]["fields"]["borderLeft"] = level["name"];
       return level.dump();
     },
     R"(/components/0/fields/borderLeft: "level_000" leads back to the template this is written in)"},
    {"DogFarOutsideTheWorld",
     [] {
       json level = FirstLevel();
       level["children"][3]["transform"]["position"] = {1e30, 0};
       return level.dump();
     },
     "/children/3/transform/position: expected [x, y] with each part between -10000 and 10000"},
    {"HintWithPointsFarApart",
     [] {
       json level = FirstLevel();
       level["children"][5]["components"][1]["fields"]["points"] = {{-9000, 0}, {9000, 0}};
       return level.dump();
     },
     "/children/5/components/1/fields/points: the hint is drawn along 150001 points: at most 5000"},
    {"NumberTooLargeForADouble",
     [] {
       std::string text = FirstLevel().dump(1);
       text.replace(text.find("10.2"), 4, "1e999");
       return text;
     },
     "number too large at line 7, column 24: 1e999"},
    {"BracketsNestedDeep",
     [] {
       std::string text = FirstLevel().dump();
       return text.insert(text.size() - 1,
                          R"(, "deep": )" + std::string(50'000, '[') + std::string(50'000, ']'));
     },
     "nested more than 256 deep at line 1"},
};

class HostileLevelTest : public ::testing::TestWithParam<HostileLevel> {};

TEST_P(HostileLevelTest, IsRefusedWithItsFileAndPlace) {
  TempFolder data;
  const auto file = data.path() / "level.json";
  std::ofstream(file) << GetParam().text();
  const ProgramRun run =
      RunProgram({"--headless", "--level-file", file.string(), "--hint", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("inkwall: " + file.string() + ": " + GetParam().message)) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Program, HostileLevelTest, ::testing::ValuesIn(kHostileLevels),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(Program, ContentWithoutTheGameScreenNamesWhereItShouldBe) {
  TempFolder content;
  for (const char* part : {"prefabs", "levels", "sounds", "sprites", "services.json"})
    std::filesystem::create_symlink(std::filesystem::path(INKWALL_SOURCE_DIR) / "content" / part,
                                    content.path() / part);
  std::filesystem::create_directory(content.path() / "screens");
  const ProgramRun run = RunProgram(
      {"--headless", "--content", content.path().string(), "--data-dir", (content.path() / "data").string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err,
              HasSubstr((content.path() / "screens").string() + ": holds no template named \"Game\""));
}

TEST(Program, ATraceThatCannotBeWrittenEndsTheRunWithAnError) {
  TempFolder data;
  const ProgramRun run = RunProgram(
      {"--headless", "--level", "0", "--hint", "--trace", "/dev/full", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_THAT(run.err, HasSubstr("inkwall: /dev/full: cannot write the trace: No space left on device"));
}

// What the data folder's store holds, read by a short run of its own.
json StoreOf(const TempFolder& data) {
  const ProgramRun run =
      RunProgram({"--headless", "--seconds", "0.05", "--trace", "-", "--data-dir", data.path().string()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.exitCode == 0 ? run.Trace().back()["store"] : json();
}

// Both copies play the first level with its hint. Each either wins it or is refused because
// the other has the folder; every win's coins are in the store at the end.
TEST(Program, TwoCopiesOnOneDataFolderNeverBothRunToLoseAWin) {
  const std::vector<std::string> play = {"--headless", "--level", "0", "--hint", "--data-dir"};
  auto playIn = [&](const TempFolder& data) {
    std::vector<std::string> args = play;
    args.push_back(data.path().string());
    return args;
  };
  TempFolder alone;
  ASSERT_EQ(RunProgram(playIn(alone)).exitCode, 0);
  const json once = StoreOf(alone);
  const int coinsOfAWin = once.value("game_coin", 0);
  ASSERT_GT(coinsOfAWin, 0);

  constexpr int kRounds = 12;
  int refused = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    TempFolder data;
    StartedProgram first(playIn(data)), second(playIn(data));
    int wins = 0;
    for (StartedProgram* copy : {&first, &second}) {
      const ProgramRun run = copy->Wait();
      if (run.exitCode == 0) {
        ++wins;
        continue;
      }
      ++refused;
      EXPECT_EQ(run.exitCode, 1);
      EXPECT_THAT(run.err, HasSubstr(data.path().string() + ": is in use by another copy of the game"));
    }
    ASSERT_GE(wins, 1);
    const json store = StoreOf(data);
    EXPECT_EQ(store["game_coin"], coinsOfAWin * wins);
    EXPECT_EQ(store["level_0"], once["level_0"]);
    EXPECT_EQ(store["pass_level"], once["pass_level"]);
  }
  RecordProperty("refused", refused);
}

}  // namespace
}  // namespace e2e
