#include "engine/app/run_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/main_loop.h"
#include "engine/core/object.h"
#include "engine/input/input_script.h"
#include "engine/store/prefs.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// A bad script is refused before the player's data is touched, and a run that never
// started leaves no store installed.
TEST(RunContextTest, RefusesABadInputScriptBeforeOpeningTheDataFolder) {
  test_support::TempFolder folder;
  EngineOptions options;
  options.headless = true;
  options.dataDir = (folder.path() / "data").string();
  options.inputPath = folder.Write("input.txt", "0 jump\n").string();

  EXPECT_THROW(RunContext run(options), InputScriptError);
  EXPECT_FALSE(std::filesystem::exists(options.dataDir));
  EXPECT_THROW(Prefs::HasKey("level"), std::logic_error);
}

// Notes what it hears of the application, with the frame it heard it in.
class ApplicationListener : public Component {
 public:
  std::vector<std::string> heard;
  void OnApplicationFocus(bool focus) override { Note(focus ? "focus in" : "focus out"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "paused" : "resumed"); }

 private:
  void Note(const char* what) { heard.push_back(std::to_string(time().frameCount) + " " + what); }
};

// What a script says happened to the application reaches every component, in the frame the
// script says, in order.
TEST(RunContextTest, ScriptedFocusAndMinimisingReachTheComponents) {
  test_support::TempFolder folder;
  EngineOptions options;
  options.headless = true;
  options.inputPath = folder
                          .Write("input.txt",
                                 "0.05 focus out\n"
                                 "0.05 minimise\n"
                                 "0.1 restore\n"
                                 "0.1 focus in\n")
                          .string();
  RunContext run(options, {.playerData = false});
  auto& listener = run.scene().CreateObject("listener").AddComponent<ApplicationListener>();
  MainLoop loop(run);
  loop.Run(0.2);
  EXPECT_THAT(listener.heard, testing::ElementsAre("3 focus out", "3 paused", "6 resumed", "6 focus in"));
}

}  // namespace
}  // namespace engine
