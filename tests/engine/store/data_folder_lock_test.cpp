// One copy of the game at a time on a data folder: a second is refused with a message that
// names the folder, and the folder is free again once the first is gone, however it went.
#include "engine/store/data_folder_lock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "engine/store/data_folder.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

std::optional<std::string> Refusal(const test_support::TempFolder& folder) {
  try {
    DataFolderLock lock(folder.path());
    return std::nullopt;
  } catch (const DataFolderError& error) {
    return error.what();
  }
}

TEST(DataFolderLock, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  test_support::TempFolder folder;
  {
    DataFolderLock first(folder.path());
    const std::optional<std::string> refused = Refusal(folder);
    ASSERT_TRUE(refused);
    EXPECT_THAT(*refused,
                HasSubstr(folder.path().string() + ": is in use by another copy of the game (process " +
                          std::to_string(::getpid()) + ")"));
  }
  EXPECT_EQ(Refusal(folder), std::nullopt);
}

TEST(DataFolderLock, AKilledHolderLeavesTheFolderFree) {
  test_support::TempFolder folder;
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const DataFolderLock lock(folder.path());
    if (::write(ready[1], "x", 1) != 1) ::_exit(2);
    ::pause();
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  EXPECT_THAT(Refusal(folder).value_or(""), HasSubstr("(process " + std::to_string(child) + ")"));
  ::kill(child, SIGKILL);
  ::waitpid(child, nullptr, 0);
  ::close(ready[0]);
  ::close(ready[1]);
  EXPECT_EQ(Refusal(folder), std::nullopt);
}

}  // namespace
}  // namespace engine
