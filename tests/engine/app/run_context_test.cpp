#include "engine/app/run_context.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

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

}  // namespace
}  // namespace engine
