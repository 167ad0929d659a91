// The cache folder follows XDG (an absolute XDG_CACHE_HOME, else ~/.cache), and its files
// are written whole or not at all.
#include "engine/core/cache_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(CacheFolder, FollowsXdgAndFallsBackOnHome) {
  test_support::TempFolder home;
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  setenv("HOME", home.path().c_str(), 1);
  setenv("XDG_CACHE_HOME", (home.path() / "xdg").c_str(), 1);
  EXPECT_EQ(CacheFolder::Resolve(), home.path() / "xdg" / "inkwall");
  setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(CacheFolder::Resolve(), home.path() / ".cache" / "inkwall")
      << "a relative XDG_CACHE_HOME is ignored";
  EXPECT_TRUE(std::filesystem::is_directory(home.path() / ".cache" / "inkwall"));
  // A file where the folder would be: no cache, and no error either.
  setenv("XDG_CACHE_HOME", home.Write("blocked", "").c_str(), 1);
  EXPECT_EQ(CacheFolder::Resolve(), std::nullopt);
  unsetenv("XDG_CACHE_HOME");
  setenv("HOME", savedHome.c_str(), 1);
}

TEST(CacheFolder, WritesWholeFilesAndReadsThemBack) {
  test_support::TempFolder folder;
  const auto file = folder.path() / "renderer.json";
  EXPECT_EQ(CacheFolder::Read(file), std::nullopt);
  EXPECT_TRUE(CacheFolder::Write(file, std::string("a\0b", 3)));
  EXPECT_EQ(CacheFolder::Read(file), std::string("a\0b", 3));
  EXPECT_FALSE(CacheFolder::Write(folder.path() / "missing" / "x", "y"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1)
      << "no temporary is left";
}

}  // namespace
}  // namespace engine
