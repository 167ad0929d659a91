// A file written whole: the new bytes or the old file, never an empty or partial one, also
// when the disk refuses the write half way.
#include "engine/core/write_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/read_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(WriteFile, WritesTheBytesOverTheOldFileAndLeavesNothingBeside) {
  test_support::TempFolder folder;
  const fs::path file = folder.Write("picture.png", "old");
  const Result<size_t> written = WriteFile(file, "new bytes");
  ASSERT_TRUE(written) << written.reason();
  EXPECT_EQ(*written, 9u);
  EXPECT_EQ(*ReadFile(file), "new bytes");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

TEST(WriteFile, AFailureLeavesTheOldFileAsItWasAndNoOtherWithItsReason) {
  test_support::TempFolder folder;
  const Result<size_t> nowhere = WriteFile(folder.path() / "missing" / "picture.png", "bytes");
  ASSERT_FALSE(nowhere);
  EXPECT_EQ(nowhere.reason(), "No such file or directory");

  // A disk that fills up: no file this process writes may grow past 10 bytes.
  const fs::path file = folder.Write("picture.png", "old");
  std::optional<test_support::FileSizeLimit> fullDisk(std::in_place, 10);
  const Result<size_t> full = WriteFile(file, std::string(100, 'x'));
  fullDisk.reset();
  ASSERT_FALSE(full);
  EXPECT_EQ(full.reason(), "File too large");
  EXPECT_EQ(*ReadFile(file), "old");
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
      << "the partial file beside it is removed";
}

}  // namespace
}  // namespace engine
