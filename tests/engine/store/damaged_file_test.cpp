// Where MoveAsideDamagedFile puts a file, and that it never takes a name already in use.
#include "engine/store/damaged_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "tests/engine/store/file_bytes.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using testing::ReadBytes;
using testing::WriteBytes;

// All three moves pass the same time, so the stamp alone cannot tell the kept files apart and each
// call has to find the next free name.
TEST(MoveAsideDamagedFile, NamesByUtcTimeAndNumbersRepeatsWithinASecond) {
  test_support::TempFolder folder;
  const fs::path file = folder.path() / "store.sqlite";
  // A fixed time makes the expected name exact: midnight on 2 January 2026 plus 3h, 4min and 5s
  // becomes 20260102T030405Z.
  const auto now = std::chrono::sys_days{std::chrono::year{2026} / 1 / 2} + 3h + 4min + 5s;
  const std::string stamped = (folder.path() / "store.sqlite.damaged-20260102T030405Z").string();

  WriteBytes(file, "first");
  EXPECT_EQ(MoveAsideDamagedFile(file, now), fs::path(stamped));

  WriteBytes(file, "second");
  EXPECT_EQ(MoveAsideDamagedFile(file, now), fs::path(stamped + "-2"));

  // A stray companion alone is enough to keep a name from being reused.
  WriteBytes(stamped + "-3-wal", "stray");
  WriteBytes(file, "third");
  EXPECT_EQ(MoveAsideDamagedFile(file, now), fs::path(stamped + "-4"));

  // Reading each name back shows that no later move overwrote an earlier file.
  EXPECT_EQ(ReadBytes(stamped), "first");
  EXPECT_EQ(ReadBytes(stamped + "-2"), "second");
  EXPECT_EQ(ReadBytes(stamped + "-4"), "third");
  EXPECT_EQ(ReadBytes(stamped + "-3-wal"), "stray");
  EXPECT_FALSE(fs::exists(file));
}

TEST(MoveAsideDamagedFile, CompanionsWithoutTheirFileGoAsideAlone) {
  test_support::TempFolder folder;
  const fs::path file = folder.path() / "store.sqlite";
  WriteBytes(file.string() + "-wal", "log");
  // The returned path is where the main file would have gone. Nothing is there, but the companion
  // is found by adding its suffix to that path, so the test needs no fixed time.
  const fs::path kept = MoveAsideDamagedFile(file, std::chrono::system_clock::now());
  EXPECT_EQ(ReadBytes(kept.string() + "-wal"), "log");
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_FALSE(fs::exists(file.string() + "-wal"));
}

}  // namespace
}  // namespace engine
