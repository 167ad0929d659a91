// The program against input written to hurt it and against a second copy of itself: hostile
// level files and content are refused with their file and place, a trace it cannot write ends
// the run, and two copies on one data folder never both run to lose a win.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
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
    // Numbers a double holds but the float they are stored in does not: they would become
    // infinite, and the level would vanish and play on.
    {"RotationPastAFloat",
     [] {
       json level = FirstLevel();
       level["children"][3]["transform"]["rotation"] = 1e39;
       return level.dump();
     },
     "/children/3/transform/rotation: expected a number from -3.40282e+38 to 3.40282e+38, got 1e+39"},
    {"LineLimitPastAFloat",
     [] {
       json level = FirstLevel();
       level["components"][0]["fields"]["LineLenghLimit"] = 1.7e308;
       return level.dump();
     },
     "/components/0/fields/LineLenghLimit: expected a number from -3.40282e+38 to 3.40282e+38, got 1.7e+308"},
    {"PointerOffsetPastAFloat",
     [] {
       json level = FirstLevel();
       level["children"][0]["overrides"]["DrawingManager"]["offsetX"] = 1e300;
       return level.dump();
     },
     "/children/0/overrides/DrawingManager/offsetX: expected a number from -3.40282e+38"},
    // Names, keys and numbers from the file are shown cut to 40 characters, whatever their size.
    {"KeyOfTwoMegabytes",
     [] {
       json level = FirstLevel();
       level["children"][3][std::string(2'000'000, 'k')] = 1;
       return level.dump();
     },
     "/children/3/kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...: unknown key "
     "\"kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk...\""},
    {"TemplateNameOfAMegabyte",
     [] {
       json level = FirstLevel();
       level["children"][3]["template"] = std::string(1'000'000, 't');
       return level.dump();
     },
     "/children/3/template: no template named \"tttttttttttttttttttttttttttttttttttttttt...\""},
    {"TypeNameOfAMegabyteWithEscapes",
     [] {
       json level = FirstLevel();
       level["components"][0]["type"] = "\x1b[2J" + std::string(1'000'000, 'T');
       return level.dump();
     },
     "/components/0/type: unknown component type \"\\x1b[2JTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTTT...\""},
    {"NumberOfAMillionDigits",
     [] {
       std::string text = FirstLevel().dump(1);
       text.replace(text.find("10.2"), 4, "1" + std::string(1'000'000, '0'));
       return text;
     },
     "number too large at line 7, column 1000020: 1000000000000000000000000000000000000000..."},
    {"AMegabyteOfMalformedJson", [] { return "{\"name\": \"" + std::string(1'000'000, 'm'); },
     "malformed JSON at line 1, column 1000011: syntax error while parsing value - invalid string: missing "
     "closing quote; last read: '\"mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm...'"},
    // Hives and bees cost far more than other objects: a level has a bound on each.
    {"ThirteenHives",
     [] {
       json level = FirstLevel();
       for (int i = 1; i <= 12; ++i) {
         json hive = level["children"][4];
         hive["name"] = "Hive" + std::to_string(i);
         level["children"].push_back(hive);
       }
       return level.dump();
     },
     "/: level_000 makes more than 12 BeeSpawnerController components"},
    {"AHundredAndOnePlacedBees",
     [] {
       json level = FirstLevel();
       for (int i = 0; i <= 100; ++i)
         level["children"].push_back({{"template", "Bee"}, {"name", "B" + std::to_string(i)}});
       return level.dump();
     },
     "/: level_000 makes more than 100 BeeMovement components"},
    {"ThirtyOneBeesAHive",
     [] {
       json level = FirstLevel();
       level["components"][0]["fields"]["countOfBeePerBeehive"] = 31;
       return level.dump();
     },
     "/components/0/fields/countOfBeePerBeehive: expected a whole number from 0 to 30, got 31"},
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

// The program run by the shell, for what only a shell sets up around it (a closed stream, a
// pipe whose reader leaves); `redirect` follows the program's arguments. Returns the
// program's own exit status, 128 + the signal when one killed it.
int RunInShell(const std::string& args, const std::string& redirect, const TempFolder& folder,
               std::string& err) {
  const auto errFile = folder.path() / "err.txt", statusFile = folder.path() / "status.txt";
  const std::string command = "{ '" INKWALL_BINARY "' " + args + " 2>'" + errFile.string() + "' " + redirect +
                              "; echo $? >'" + statusFile.string() + "'; } | head -c 1 >/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream errText(errFile);
  err.assign(std::istreambuf_iterator<char>(errText), {});
  int status = -1;
  std::ifstream(statusFile) >> status;
  return status;
}

// Standard output closed by whoever starts the program: the trace is refused, never written
// into the next file the program opens (its data folder's lock). Standard output a pipe whose
// reader goes: the write fails and the run ends with that error at the next frame, not
// killed by SIGPIPE in the middle of one.
TEST(Program, ATraceToAClosedStreamOrAClosedPipeEndsTheRunWithAnError) {
  TempFolder data;
  const std::string args = "--headless --level 0 --hint --trace - --data-dir '" + data.path().string() + "'";
  std::string err;
  EXPECT_EQ(RunInShell(args, ">&-", data, err), 1);
  EXPECT_THAT(err, HasSubstr("inkwall: -: cannot write the trace to standard output: it is closed"));
  for (const auto& entry : std::filesystem::recursive_directory_iterator(data.path()))
    if (entry.path().filename() == "inkwall.lock") {
      EXPECT_EQ(std::filesystem::file_size(entry.path()), 0u);
    }

  TempFolder piped;
  const std::string playing =
      "--headless --level 0 --hint --trace - --data-dir '" + piped.path().string() + "'";
  EXPECT_EQ(RunInShell(playing, "", piped, err), 1) << err;
  EXPECT_THAT(err, HasSubstr("inkwall: standard output: cannot write the trace: Broken pipe"));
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
