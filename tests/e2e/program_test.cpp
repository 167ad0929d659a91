/*
 * Checks the program's command line from outside: what a run traces and writes, and which
 * arguments it refuses. The refusal tests are tables of argument lists, each with a piece of the
 * expected message; a loop runs the program once per case and looks for that piece in its error
 * output. Each test works in its own TempFolder, so files found there afterwards come from the
 * test or from the runs it started.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "run_program.h"

namespace e2e {
namespace {

TEST(Program, HeadlessRunTracesJsonLinesEndingWithTheStore) {
  TempFolder data;
  auto run = RunProgram({"--headless", "--seconds", "1", "--trace", "-", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto trace = run.Trace();
  ASSERT_FALSE(trace.empty());
  // These three fields are what each record must share, whatever its type; Has-style searches
  // elsewhere depend on "type" being present.
  for (const auto& record : trace) {
    EXPECT_TRUE(record.contains("t") && record.contains("frame") && record.contains("type")) << record;
  }
  const auto& end = trace.back();
  EXPECT_EQ(end["type"], "end");
  // One second of play is 60 frames, so the closing record of a `--seconds 1` run is at frame 60.
  EXPECT_EQ(end["frame"], 60);
  EXPECT_TRUE(end["store"].is_object());
}

TEST(Program, RefusesBadCommandLinesAndInputWithAClearMessage) {
  TempFolder data;
  const auto script = data.path() / "input.txt";
  // The first line is valid and the second gives "move" one coordinate instead of two. The
  // expected "input.txt:2:" therefore also proves that lines are counted from 1.
  std::ofstream(script) << "0.5 down 1 1\n0.6 move 1\n";
  const auto blocker = data.path() / "file";
  // A regular file stands where a parent folder is needed, so "file/sub" cannot be created.
  std::ofstream(blocker) << "not a folder";
  // The first level with its dog left without its level.
  const auto incomplete = data.path() / "level.json";
  auto level = nlohmann::json::parse(std::ifstream(INKWALL_SOURCE_DIR "/content/levels/level_000.json"));
  // The index 3 comes back in the expected message as /children/3, so both must change together if
  // the level's children are reordered.
  level["children"][3].erase("overrides");
  std::ofstream(incomplete) << level.dump();

  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Messages are fragments, matched anywhere in the error output. Points of a stroke are numbered
  // from 1: in "1,2 x" the bad one is point 2. "nan" and "1e30" are there because number parsers
  // commonly accept them, so the refusal has to come from a check of the value itself.
  const std::vector<Case> cases = {
      {{"--bogus"}, "--bogus"},
      {{"--seconds", "abc"}, "--seconds"},
      {{"--headless", "--input", script.string(), "--data-dir", data.path().string()}, "input.txt:2:"},
      {{"--headless", "--data-dir", (blocker / "sub").string()}, (blocker / "sub").string()},
      {{"--headless", "--level-file", incomplete.string(), "--data-dir", data.path().string()},
       incomplete.string() + ": /children/3: Player needs \"lvController\""},
      {{"--headless", "--level", "0", "--stroke", "1,2 x", "--data-dir", data.path().string()},
       "--stroke: point 2 'x' is not x,y"},
      {{"--headless", "--level", "999", "--data-dir", data.path().string()}, "--level: no level index 999"},
      {{"--headless", "--level", "-1"}, "a level index is 0 or more, got '-1'"},
      {{"--headless", "--level", "0", "--screenshot", "a.png", "--at", "nan"},
       "'nan' is not a number of seconds"},
      {{"--headless", "--level", "0", "--stroke", "", "--data-dir", data.path().string()},
       "--stroke: the stroke has no points"},
      {{"--headless", "--level", "0", "--stroke", "0,0 1e30,0", "--data-dir", data.path().string()},
       "--stroke: point 2 '1e30,0' is outside the world box"},
  };
  for (const auto& c : cases) {
    // Adds the case to any failure reported inside the loop, which would otherwise name only the
    // shared line.
    SCOPED_TRACE(c.message);
    auto run = RunProgram(c.args);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// A value the content or the run cannot take is refused before the run writes anything: no
// data folder (store, event log, previews), no trace, no snapshot folder.
TEST(Program, RefusesOptionsBeforeAnythingIsOpenedOrWritten) {
  TempFolder folder;
  // Only the path is formed here; the folder is not created. If it exists after a run, the program
  // made it. The bad script lies beside it in the TempFolder for the same reason.
  const auto data = folder.path() / "data";
  const auto trace = folder.path() / "trace.jsonl";
  const auto badScript = folder.Write("input.txt", "0.5 down 1 1\n0.6 move 1\n");
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  // Many values sit just past a limit: 300 where the last level is 299, 61 where 60 seconds are
  // allowed, 0 jobs where 1 is the least. With `--from 300 --to 44` both the range and the order
  // are wrong, and the range of --from is the one reported.
  const std::vector<Case> cases = {
      {{"--headless", "--level", "300"}, "--level: no level index 300: the game has levels 0 to 299"},
      {{"--headless", "--hint"},
       "--hint: draws a level's hint: give the level with --level N or --level-file"},
      {{"--headless", "--level", "0", "--input", badScript.string()}, "input.txt:2:"},
      {{"--headless", "--level", "0", "--screenshot", "a.png"}, "--screenshot: each one needs its --at"},
      {{"check-levels", "--level", "300"}, "--level: no level index 300"},
      {{"snapshot", "--level", "300"}, "--level: no level index 300"},
      {{"snapshot", "--time", "nan"}, "'nan' is not a number of seconds"},
      {{"snapshot", "--time", "61"}, "seconds are at most 60, got '61'"},
      {{"swarm", "300"}, "LEVEL: no level index 300"},
      {{"solve", "0", "--more-seeds", "1000000"}, "a number of seeds is from 0 to 100, got '1000000'"},
      {{"solve", "300"}, "LEVEL_OR_FILE: no level index 300"},
      {{"generate-levels", "--from", "300", "--to", "44"}, "a list index is from 5 to 299, got '300'"},
      {{"generate-levels", "--from", "-5"}, "a list index is from 5 to 299, got '-5'"},
      {{"generate-levels", "--from", "100", "--to", "44"},
       "--to: the last index to make comes at or after --from 100, got 44"},
      {{"check-levels", "--jobs", "0"}, "a number of plays at once is from 1 to 256, got '0'"},
  };
  for (const auto& c : cases) {
    std::string shown;
    // The arguments label the case, since the message does not tell them apart: check-levels and
    // snapshot expect the same text for level 300.
    for (const auto& arg : c.args) shown += arg + " ";
    SCOPED_TRACE(shown);
    std::vector<std::string> args = c.args;
    // Every case, the tools' included, is given both paths, so the program has somewhere to write
    // and the checks below mean something.
    args.insert(args.end(), {"--data-dir", data.string(), "--trace", trace.string()});
    auto run = RunProgram(args);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(data)) << "the data folder was made";
    EXPECT_FALSE(std::filesystem::exists(trace)) << "the trace was opened";
  }
}

TEST(Program, ALevelIndexIsADecimalWhateverItsLeadingZeros) {
  TempFolder data;
  // "010" read as octal would be 8; the store must name level 10.
  auto run = RunProgram({"--headless", "--level", "010", "--seconds", "0.5", "--trace", "-", "--data-dir",
                         data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.Trace().back()["store"]["current_level"], 10);
}

TEST(Program, WritesScreenshotsAtTheirTimes) {
  TempFolder data;
  const auto early = data.path() / "early.png", late = data.path() / "late.png";
  // The later picture is asked for first, so the order of the output shows sorting by time and not
  // the order of the options. Each --at belongs to the --screenshot before it.
  auto run = RunProgram({"--headless", "--level", "0", "--hint", "--screenshot", late.string(), "--at", "3",
                         "--screenshot", early.string(), "--at", "0.5", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("screenshot: " + early.string()), std::string::npos);
  EXPECT_LT(run.out.find(early.string()), run.out.find(late.string())) << "taken in time order";
  for (const auto& file : {early, late}) {
    std::ifstream png(file, std::ios::binary);
    // A PNG file starts with a non-letter byte followed by "PNG", hence the three characters from
    // index 1. The zeroed buffer makes a missing or empty file fail the comparison.
    char signature[8] = {};
    png.read(signature, 8);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG") << file;
  }

  auto unmatched = RunProgram(
      {"--headless", "--level", "0", "--screenshot", late.string(), "--data-dir", data.path().string()});
  EXPECT_NE(unmatched.exitCode, 0);
  EXPECT_NE(unmatched.err.find("--at"), std::string::npos) << unmatched.err;
}

// The demo tours the screens as a player would and leaves a picture of each, in order.
TEST(Program, WithoutADisplayTheGameSaysSoAndToursTheScreens) {
  TempFolder data;
  // No --headless is given: the missing display alone must lead to the tour, and the run must
  // still end with exit code 0.
  auto run =
      RunProgram({"--data-dir", data.path().string(), "--trace", (data.path() / "trace.jsonl").string()},
                 Display::kNone);
  ASSERT_EQ(run.exitCode, 0) << run.err << run.out;
  EXPECT_NE(run.err.find("no display"), std::string::npos) << run.err;
  EXPECT_NE(run.out.find("demo: level 1 played with its hint: won"), std::string::npos) << run.out;
  // Position in the output of the last screenshot line found. A missing one leaves it unchanged,
  // so if "home" were absent, "level-1" would be compared with "loading" and only the real gap
  // would be reported.
  size_t last = 0;
  for (const char* screen : {"loading", "home", "level-1", "result", "level-2"}) {
    const auto shot = data.path() / (std::string("demo-") + screen + ".png");
    const size_t at = run.out.find("screenshot: " + shot.string());
    EXPECT_NE(at, std::string::npos) << run.out;
    EXPECT_GE(at, last) << screen << " comes in the order of the tour";
    last = at == std::string::npos ? last : at;
    EXPECT_TRUE(std::filesystem::exists(shot)) << shot;
  }
}

}  // namespace
}  // namespace e2e
