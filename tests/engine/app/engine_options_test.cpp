/*
 * Checks the engine's command-line options as a game would use them, registered on a CLI11 app
 * beside an option of the game's own. Each case parses into a new GameCommandLine, so no value
 * carries over from the one before, and then reads the bound fields or the error that parsing
 * threw.
 */
#include "engine/app/engine_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// What a game does: engine options plus its own on one CLI::App.
struct GameCommandLine {
  CLI::App app{"test game"};
  EngineOptions options;
  std::string level;

  // The app keeps references to `options` and `level` and writes through them while parsing, so
  // all three have to live together in one object.
  GameCommandLine() {
    AddEngineOptions(app, options);
    app.add_option("--level", level, "Level to start in");
  }

  void Parse(std::vector<std::string> args) {
    std::reverse(args.begin(), args.end());  // CLI11 takes the arguments last first
    app.parse(args);
  }
};

class EngineOptionsTest : public ::testing::Test {
 protected:
  test_support::TempFolder folder_;
  // The script has to exist on disk, because `--input` refuses a missing path. `folder_` is
  // declared first so that it is ready when the two paths are built from it.
  const std::string scriptPath_ = folder_.Write("input.txt", "0 up\n").string();
  const std::string dataDir_ = folder_.path().string();
};

TEST_F(EngineOptionsTest, DefaultsWhenNothingIsGiven) {
  GameCommandLine line;
  line.Parse({});
  EXPECT_FALSE(line.options.headless);
  EXPECT_EQ(line.options.seconds, 0);
  EXPECT_EQ(line.options.seed, 1u);
  EXPECT_EQ(line.options.dataDir, "");
  EXPECT_EQ(line.options.tracePath, "");
  EXPECT_EQ(line.options.inputPath, "");
}

TEST_F(EngineOptionsTest, ReadsEveryOptionAlongsideTheGamesOwn) {
  GameCommandLine line;
  // 4294967295 is the largest 32-bit unsigned value; one more is among the refused seeds below.
  line.Parse({"--headless", "--seconds", "2.5", "--seed", "4294967295", "--data-dir", dataDir_, "--trace",
              "-", "--input", scriptPath_, "--level", "7"});
  EXPECT_TRUE(line.options.headless);
  EXPECT_DOUBLE_EQ(line.options.seconds, 2.5);
  EXPECT_EQ(line.options.seed, 4294967295u);
  EXPECT_EQ(line.options.dataDir, dataDir_);
  EXPECT_EQ(line.options.tracePath, "-");
  EXPECT_EQ(line.options.inputPath, scriptPath_);
  EXPECT_EQ(line.level, "7");
}

TEST_F(EngineOptionsTest, NumbersAreReadAsPlainDecimals) {
  // A leading zero does not mean octal: "010" gives 10, not 8.
  const std::pair<std::string, uint32_t> seeds[] = {{"0", 0}, {"010", 10}, {"42", 42}};
  for (const auto& [text, expected] : seeds) {
    GameCommandLine line;
    line.Parse({"--seed", text, "--seconds", "1e1"});
    EXPECT_EQ(line.options.seed, expected) << text;
    EXPECT_DOUBLE_EQ(line.options.seconds, 10);
  }
}

TEST_F(EngineOptionsTest, BadCommandLinesFailWithUsageAndNonZeroExit) {
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"},
      {"--seconds", "abc"},
      {"--seconds", "0"},
      {"--seconds", "-1"},
      {"--seconds", "inf"},
      {"--seconds", "nan"},
      {"--seconds"},
      {"--seed", "-1"},
      {"--seed", "4294967296"},
      {"--seed", "0x10"},
      {"--seed", "1.5"},
      {"--seed", "+3"},
      {"--headless=maybe"},
      {"--input", "/no/such/inkwall/script.txt"},
      {"stray"},
  };
  for (const auto& args : cases) {
    SCOPED_TRACE(::testing::PrintToString(args));
    GameCommandLine line;
    // CLI11 reports failures by throwing, so reaching the line after Parse is itself the failure.
    // The app's `exit` then turns the error into a message and an exit code without ending the
    // process.
    try {
      line.Parse(args);
      ADD_FAILURE() << "accepted a bad command line";
    } catch (const CLI::ParseError& error) {
      std::ostringstream out, err;
      EXPECT_NE(line.app.exit(error, out, err), 0);
      EXPECT_THAT(err.str(), HasSubstr("--help"));  // points the user at the usage
    }
  }
}

}  // namespace
}  // namespace engine
