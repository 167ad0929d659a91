// Whole-game runs through the screens: scripted taps by button name and a finger that
// draws, read back from the trace (screens shown and hidden, taps, levels started, stored
// progress) and, for the settings, from a screenshot of a second run.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"
#include "trace_records.h"

namespace e2e {
namespace {

// The lines of a script that draws level `index`'s own hint from `at` seconds on, a point a
// frame, as a finger would (the level stands at the origin at 0.8 of its size).
std::string HintStroke(int index, double at) {
  std::ifstream file(std::string(INKWALL_SOURCE_DIR) + "/content/levels/level_" + (index < 10 ? "00" : "0") +
                     std::to_string(index) + ".json");
  const nlohmann::json level = nlohmann::json::parse(file);
  std::vector<std::pair<double, double>> corners;
  for (const auto& child : level["children"])
    if (child.value("name", "") == "Hint")
      for (const auto& component : child["components"])
        if (component["type"] == "HintStroke")
          for (const auto& p : component["fields"]["points"])
            corners.emplace_back(p[0].get<double>() * 0.8, p[1].get<double>() * 0.8);
  std::ostringstream script;
  double t = at;
  const auto point = [&](const char* verb, double x, double y) {
    script << t << ' ' << verb << ' ' << x << ' ' << y << '\n';
    t += 1.0 / 60;
  };
  for (size_t i = 0; i < corners.size(); ++i) {
    if (i > 0) {
      const auto [x0, y0] = corners[i - 1];
      const auto [x1, y1] = corners[i];
      const int steps = static_cast<int>(std::hypot(x1 - x0, y1 - y0) / 0.12);
      for (int k = 1; k < steps; ++k) point("move", x0 + (x1 - x0) * k / steps, y0 + (y1 - y0) * k / steps);
    }
    point(i == 0 ? "down" : "move", corners[i].first, corners[i].second);
  }
  script << t << " up\n";
  return script.str();
}

// The trace records of a run's standard output, passing over its other lines (screenshots).
Trace Records(const ProgramRun& run) {
  Trace records;
  std::istringstream lines(run.out);
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty() && line.front() == '{') records.push_back(nlohmann::json::parse(line));
  return records;
}

// A stroke far from the dog, drawn once home has given way to level 1: the level is lost.
const std::string kLosingStroke =
    "0.7 tap PlayButton\n1.3 down 3 -1\n1.32 move 3.2 -1\n1.34 move 3.4 -1\n1.36 move 3.6 -1\n1.38 up\n";

class Screens : public testing::Test {
 protected:
  ProgramRun Play(const std::string& script, double seconds, std::vector<std::string> more = {}) {
    const auto file = data.Write("script.txt", script);
    std::vector<std::string> args = {"--headless", "--seconds",   std::to_string(seconds),
                                     "--input",    file.string(), "--trace",
                                     "-",          "--data-dir",  data.path().string()};
    args.insert(args.end(), more.begin(), more.end());
    return RunProgram(args);
  }
  TempFolder data;
};

// Home, the level select, a tile, a win, the result and Next: each screen shown in turn.
TEST_F(Screens, FromHomeThroughTheGridAWinAndOnToTheNextLevel) {
  const auto run =
      Play("0.7 tap LevelsButton\n1.2 tap Level 1\n" + HintStroke(0, 1.8) + "15 tap NextButton\n", 16);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  for (const char* button : {"LevelsButton", "Level 1", "NextButton"})
    EXPECT_EQ(Count(trace, "tap", {{"name", button}}), 1) << button;
  std::vector<std::string> shown;
  for (const auto& record : trace)
    if (record["type"] == "screen" && record["name"] != "Fade")
      shown.push_back(record["name"].get<std::string>() + (record["visible"].get<bool>() ? "+" : "-"));
  EXPECT_EQ(shown, (std::vector<std::string>{"Home+", "Home-", "LevelSelect+", "LevelSelect-", "Canvas+",
                                             "Result+", "Result-"}));
  EXPECT_EQ(Count(trace, "stage", {{"stage", "win"}}), 1);
  EXPECT_LT(TimeOf(trace, "stage", {{"stage", "win"}}),
            TimeOf(trace, "screen", {{"name", "Result"}, {"visible", true}}));
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_001"}}), 1) << "Next started level 2";
  const auto& store = trace.back()["store"];
  EXPECT_GE(store["level_0"].get<int>(), 1);
  EXPECT_EQ(store["pass_level"], 1);
  EXPECT_EQ(store["current_level"], 1);
}

// A loss shows the lose card, and replay starts the level again.
TEST_F(Screens, ALossShowsTheLoseCardAndReplayStartsTheLevelAgain) {
  const auto run = Play(kLosingStroke + "10 tap RetryButton\n", 11);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  EXPECT_EQ(Count(trace, "stage", {{"stage", "lose"}}), 1);
  EXPECT_EQ(Count(trace, "sound", {{"name", "lose"}}), 1) << "the result's sound";
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_000"}}), 2);
  EXPECT_GT(TimeOf(trace, "screen", {{"name", "Result"}, {"visible", false}}), 10);
  const auto& store = trace.back()["store"];
  EXPECT_FALSE(store.contains("level_1")) << "a loss records nothing";
  EXPECT_EQ(store["pass_level"], 0);
}

// A skip pays for itself with a rewarded video; once it has run to its end the level
// counts as won with one star, the next is unlocked and started, and the frontier moves.
TEST_F(Screens, ASkipAfterAWatchedVideoCountsTheLevelAsWonWithOneStar) {
  const auto run = Play(kLosingStroke + "9 tap SkipButton\n", 17);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  const double shown = TimeOf(trace, "ad", {{"format", "rewarded"}, {"action", "show"}});
  const double paid = TimeOf(trace, "ad", {{"format", "rewarded"}, {"action", "reward"}});
  ASSERT_GT(shown, 0);
  ASSERT_GE(paid, shown);
  EXPECT_EQ(Count(trace, "analytics", {{"event", "win_level_000"}}), 1) << "reported as won";
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_001"}}), 1);
  EXPECT_GE(TimeOf(trace, "analytics", {{"event", "start_level_001"}}), paid);
  const auto& store = trace.back()["store"];
  EXPECT_EQ(store["level_0"], 1);
  EXPECT_EQ(store["level_1"], 0);
  EXPECT_EQ(store["pass_level"], 1);
}

// A second tap on Play while its fade runs is traced, and swallowed: no click, one level.
TEST_F(Screens, TheGuardSwallowsASecondTapDuringTheFade) {
  const auto run = Play("0.7 tap PlayButton\n0.75 tap PlayButton\n0.8 tap LevelsButton\n", 1.5);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const Trace trace = run.Trace();
  EXPECT_EQ(Count(trace, "tap", {{"name", "PlayButton"}}), 2);
  EXPECT_EQ(Count(trace, "tap", {{"name", "LevelsButton"}}), 1);
  EXPECT_EQ(Count(trace, "sound", {{"name", "click"}}), 1);
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_000"}}), 1);
  EXPECT_EQ(Count(trace, "screen", {{"name", "LevelSelect"}}), 0);
}

// Switches turned off in one run are off in the next on the same data folder.
TEST_F(Screens, SettingsLastFromOneRunToTheNext) {
  auto first = Play(
      "0.7 tap HomeSettingButton\n1.2 tap MusicSwitch\n1.3 tap VibrateSwitch\n1.4 tap SettingClose\n", 2);
  ASSERT_EQ(first.exitCode, 0) << first.err;
  const auto shot = data.path() / "settings.png";
  auto second = Play("0.7 tap HomeSettingButton\n", 1.5, {"--screenshot", shot.string(), "--at", "1.2"});
  ASSERT_EQ(second.exitCode, 0) << second.err;
  const Trace trace = Records(second);
  const auto& store = trace.back()["store"];
  EXPECT_EQ(store["music_on"], 0);
  EXPECT_EQ(store["vibrate_on"], 0);
  EXPECT_EQ(store["sound_on"], 1);
  EXPECT_EQ(Count(trace, "store", {{"key", "music_on"}}), 0) << "read, never written again";
  // The music switch shows off: its knob, white, is at the left.
  SDL_Surface* picture = IMG_Load(shot.c_str());
  ASSERT_NE(picture, nullptr);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_Color knob;
  SDL_GetRGBA(static_cast<const Uint32*>(argb->pixels)[480 * argb->pitch / 4 + 480], argb->format, &knob.r,
              &knob.g, &knob.b, &knob.a);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(picture);
  EXPECT_GT(knob.r, 200) << "not the green track of a switch that is on";
}

// On a fresh store only the first tile starts a level; after two wins the third does, and
// a locked tile stays a tile that does nothing.
TEST_F(Screens, TheGridUnlocksWhatWasWonAndLockedTilesDoNothing) {
  auto fresh = Play("0.7 tap LevelsButton\n1.2 tap Level 2\n1.4 tap Level 1\n", 2);
  ASSERT_EQ(fresh.exitCode, 0) << fresh.err;
  Trace trace = fresh.Trace();
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_001"}}), 0);
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_000"}}), 1);
  EXPECT_NE(fresh.err.find("tap 'Level 2': the button is not interactable"), std::string::npos) << fresh.err;

  for (const char* level : {"0", "1"}) {
    auto won = RunProgram({"--headless", "--level", level, "--hint", "--data-dir", data.path().string()});
    ASSERT_EQ(won.exitCode, 0) << won.err;
  }
  auto later = Play("0.7 tap LevelsButton\n1.2 tap Level 4\n1.3 tap Level 3\n", 2);
  ASSERT_EQ(later.exitCode, 0) << later.err;
  trace = later.Trace();
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_003"}}), 0);
  EXPECT_EQ(Count(trace, "analytics", {{"event", "start_level_002"}}), 1);
}

// Previews are made for the level select only once it opens, and only for what it shows:
// a level played from the command line, or home left alone, makes none.
TEST_F(Screens, PreviewsAreMadeOnlyForTheTilesTheOpenedLevelSelectShows) {
  const auto previews = [&] {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(data.path() / "previews", error))
      files.push_back(entry.path());
    return files;
  };
  const auto won = RunProgram({"--headless", "--level", "0", "--hint", "--data-dir", data.path().string()});
  ASSERT_EQ(won.exitCode, 0) << won.err;
  EXPECT_FALSE(std::filesystem::exists(data.path() / "previews"))
      << "a level played alone warms up no preview";
  ASSERT_EQ(Play("", 2).exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(data.path() / "previews")) << "home alone makes none";

  ASSERT_EQ(Play("0.7 tap LevelsButton\n", 2).exitCode, 0);
  const auto made = previews();
  EXPECT_EQ(made.size(), 2u) << "one for each unlocked level: the first and the one after the win";
  for (const auto& file : made) {
    EXPECT_EQ(file.extension(), ".png");
    EXPECT_GT(std::filesystem::file_size(file), 0u) << file;
  }
}

// Previews that cannot be saved (a file where their folder should be) are logged once, leave
// nothing behind, and the program ends cleanly (no leak of the failed encoding either).
TEST_F(Screens, PreviewsThatCannotBeSavedAreLoggedOnce) {
  const auto won = RunProgram({"--headless", "--level", "0", "--hint", "--data-dir", data.path().string()});
  ASSERT_EQ(won.exitCode, 0) << won.err;
  data.Write("previews", "");
  const auto run = Play("0.7 tap LevelsButton\n", 2);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  size_t lines = 0;
  for (size_t at = run.err.find("level previews: "); at != std::string::npos;
       at = run.err.find("level previews: ", at + 1))
    ++lines;
  EXPECT_EQ(lines, 1u) << run.err;
  EXPECT_NE(run.err.find("(no further failure is logged)"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_regular_file(data.path() / "previews"));
  EXPECT_EQ(std::filesystem::file_size(data.path() / "previews"), 0u);
}

TEST_F(Screens, ATapOnANameNoButtonHasIsRefusedWithItsLine) {
  const auto run = Play("0.7 tap PlayButton\n0.9 tap PlayButon\n", 2);
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.err.find("script.txt:2: no button is named 'PlayButon'"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace e2e
