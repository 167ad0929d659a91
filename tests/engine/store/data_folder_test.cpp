// How DataFolder picks the folder from --data-dir and the environment, and how it fails.
#include "engine/store/data_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/engine/store/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Sets (or with nullopt, unsets) an environment variable for one scope.
class ScopedEnv {
 public:
  // The old value is copied before Apply runs, because setenv may invalidate the pointer getenv
  // returned. A variable that was not set leaves old_ empty, and the destructor then unsets it
  // again.
  ScopedEnv(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedEnv() { Apply(old_); }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      ::setenv(name_, value->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* name_;
  std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
 protected:
  // Must stay the first member: home_ and xdg_ are built from its path, and members are
  // initialized in declaration order. Those two are only path strings, and the fixture creates no
  // folder for them.
  test_support::TempFolder root_;
  std::string home_ = (root_.path() / "home").string();
  std::string xdg_ = (root_.path() / "xdg").string();
};

TEST_F(DataFolderTest, OverrideIsUsedAsGivenAndCreated) {
  ScopedEnv xdg("XDG_DATA_HOME", xdg_);
  ScopedEnv home("HOME", home_);
  // Neither level exists yet, so Resolve has to create the parent as well. Both variables are set
  // above to show that the override wins over them.
  const fs::path override = root_.path() / "custom" / "nested";
  EXPECT_EQ(DataFolder::Resolve(override), override);
  EXPECT_TRUE(fs::is_directory(override));
}

TEST_F(DataFolderTest, WithoutOverrideFollowsXdgThenHome) {
  struct Case {
    const char* name;
    std::optional<std::string> xdgDataHome;
    fs::path expected;
  };
  // An empty or relative XDG_DATA_HOME counts as unset, so those cases expect the folder under
  // HOME.
  const std::vector<Case> cases = {
      {"XDG_DATA_HOME set", xdg_, fs::path(xdg_) / "inkwall"},
      {"XDG_DATA_HOME empty", "", fs::path(home_) / ".local/share/inkwall"},
      {"XDG_DATA_HOME unset", std::nullopt, fs::path(home_) / ".local/share/inkwall"},
      {"XDG_DATA_HOME relative", "relative/data", fs::path(home_) / ".local/share/inkwall"},
  };
  for (const Case& c : cases) {
    // Scoped to one pass of the loop, so each case starts from the restored environment.
    ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
    ScopedEnv home("HOME", home_);
    EXPECT_EQ(DataFolder::Resolve(std::nullopt), c.expected) << c.name;
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.name;
  }
}

TEST_F(DataFolderTest, UnusableFolderThrowsOneLineNamingIt) {
  const fs::path regularFile = root_.path() / "a-file";
  testing::WriteBytes(regularFile, "x");
  // The first path lies beneath a regular file and cannot be created; the second exists but is not
  // a directory.
  for (const fs::path& folder : {regularFile / "inkwall", regularFile}) {
    try {
      DataFolder::Resolve(folder);
      ADD_FAILURE() << "no error for " << folder;
    } catch (const DataFolderError& error) {
      EXPECT_EQ(error.where().source, folder.string());
      EXPECT_THAT(error.what(),
                  ::testing::StartsWith(folder.string() + ": cannot be used as the data folder: "));
      EXPECT_THAT(error.what(), ::testing::Not(::testing::HasSubstr("\n")));
    }
  }
}

TEST_F(DataFolderTest, NoHomeAndNoXdgThrows) {
  // HOME is the last fallback, so with both variables unset there is nothing left to build a path
  // from.
  ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
  ScopedEnv home("HOME", std::nullopt);
  EXPECT_THROW(DataFolder::Resolve(std::nullopt), DataFolderError);
}

}  // namespace
}  // namespace engine
