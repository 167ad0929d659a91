// SqliteStore on disk: what survives reopening, and what happens to files it cannot trust.
#include "engine/store/sqlite_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/store/store_error.h"
#include "tests/engine/store/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
using testing::ReadBytes;
using testing::WriteBytes;

// The files a damaged store was moved to (not counting their companions).
std::vector<fs::path> KeptFiles(const fs::path& folder) {
  std::vector<fs::path> kept;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    // Companions share the prefix, so they are skipped by suffix and one damaged store counts
    // once. A numbered repeat such as one ending in Z-2 would still count.
    if (name.starts_with("store.sqlite.damaged-") && !name.ends_with("-wal") && !name.ends_with("-shm") &&
        !name.ends_with("-journal")) {
      kept.push_back(entry.path());
    }
  }
  return kept;
}

// Runs sql on a new plain SQLite database and returns the file's bytes.
std::string SqliteFileWith(const char* sql) {
  TempFolder scratch;
  const fs::path file = scratch.path() / "other.sqlite";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // ASSERT_EQ cannot be used in a function that returns a value, so a failing statement is
  // recorded here and the function goes on.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
  return ReadBytes(file);
}

TEST(SqliteStore, ReopeningGivesBackEveryWrite) {
  TempFolder folder;
  test_support::LogCapture log;
  {
    // Each block destroys its store before the next one opens the folder, so the values checked
    // later must come from disk.
    SqliteStore store(folder.path());
    store.SetInt("coins", 1);
    store.SetInt("coins", 2);
    store.SetInt("muted", 0);
  }
  {
    SqliteStore store(folder.path());
    EXPECT_EQ(store.GetInt("coins"), 2);
    // The value of muted is 0, so the test asks for the key itself: a stored zero must not be
    // taken for a missing entry.
    EXPECT_TRUE(store.HasKey("muted"));
    store.DeleteAll();
    store.SetInt("level", 3);
  }
  SqliteStore store(folder.path());
  EXPECT_FALSE(store.HasKey("coins"));
  EXPECT_FALSE(store.HasKey("muted"));
  EXPECT_EQ(store.GetInt("level"), 3);
  // The capture began before the first open, so this covers all three opens.
  EXPECT_THAT(log.lines, ::testing::IsEmpty());
  EXPECT_THAT(KeptFiles(folder.path()), ::testing::IsEmpty());
}

TEST(SqliteStore, WriteThatFailsChangesNothingAndIsNotReported) {
  TempFolder folder;
  SqliteStore store(folder.path());
  store.SetInt("coins", 1);
  int reported = 0;
  // Set after the first write, so the count covers only the two failing calls; it is checked
  // before the later writes that succeed.
  store.SetObserver({.onSet = [&](const std::string&, int) { ++reported; }});

  // Another connection holding the write lock makes our write fail once the wait runs out.
  sqlite3* other = nullptr;
  sqlite3_open(store.file().c_str(), &other);
  // BEGIN IMMEDIATE takes the write lock at once, where a plain BEGIN would wait until its first
  // write.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  EXPECT_THROW(store.SetInt("coins", 2), StoreError);
  // The batch mixes a key that exists with a new one, so a half-applied batch would show up as a
  // changed coins or a present skin.
  EXPECT_THROW(store.SetInts({{"coins", 2}, {"skin", 1}}), StoreError);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  // These ask the same store object that failed, so what it reports must not have run ahead of
  // what was committed.
  EXPECT_EQ(store.GetInt("coins"), 1);
  EXPECT_FALSE(store.HasKey("skin"));
  EXPECT_EQ(reported, 0);
  // Neither failure left a transaction open that would swallow the writes after it.
  store.SetInt("coins", 3);
  store.SetInts({{"skin", 4}});
  // Opened while the first store is still open: writes stuck in an unfinished transaction would
  // not be visible to this second connection.
  SqliteStore reopened(folder.path());
  EXPECT_EQ(reopened.GetInt("coins"), 3);
  EXPECT_EQ(reopened.GetInt("skin"), 4);
}

TEST(SqliteStore, AStoreAnotherProgramHoldsForWritingIsRefusedAtOpenNamingItsFile) {
  TempFolder folder;
  // The temporary store is gone at the end of this statement, so the only lock left at the next
  // open is the one taken below.
  SqliteStore(folder.path()).SetInt("coins", 7);
  sqlite3* other = nullptr;
  sqlite3_open((folder.path() / SqliteStore::kFileName).c_str(), &other);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  try {
    SqliteStore store(folder.path());
    // Reached only if the constructor did not throw. The try block stands in for EXPECT_THROW
    // because the message is checked too.
    ADD_FAILURE() << "opened a store it could not have written";
  } catch (const StoreError& error) {
    EXPECT_THAT(error.what(), ::testing::StartsWith((folder.path() / SqliteStore::kFileName).string() +
                                                    ": is locked by another"));
  }
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(SqliteStore(folder.path()).GetInt("coins"), 7) << "nothing was lost";
}

TEST(SqliteStore, EmptyFileIsANewStoreNotADamagedOne) {
  // What a first launch killed before its first commit leaves behind.
  TempFolder folder;
  WriteBytes(folder.path() / SqliteStore::kFileName, "");
  test_support::LogCapture log;
  SqliteStore(folder.path()).SetInt("coins", 4);
  EXPECT_EQ(SqliteStore(folder.path()).GetInt("coins"), 4);
  EXPECT_THAT(log.lines, ::testing::IsEmpty());
  EXPECT_THAT(KeptFiles(folder.path()), ::testing::IsEmpty());
}

// The contents are a plain function pointer, which the captureless lambdas below convert to, so
// each database is built when its test runs and not when the suite is registered.
struct DamagedCase {
  std::string name;
  std::string (*contents)();

  friend void PrintTo(const DamagedCase& damaged, std::ostream* out) { *out << damaged.name; }
};

class DamagedStoreFile : public ::testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStoreFile, IsKeptAsideLoggedOnceAndReplacedByAnEmptyOne) {
  TempFolder folder;
  const fs::path file = folder.path() / SqliteStore::kFileName;
  const std::string damaged = GetParam().contents();
  WriteBytes(file, damaged);

  // Capturing starts before the open, since that is when the damage is found and logged.
  test_support::LogCapture log;
  {
    SqliteStore store(folder.path());
    // Some cases hold a readable coins row beside or instead of a bad one, such as 5 next to
    // 'lots'. The fresh store must start empty and not salvage it.
    EXPECT_FALSE(store.HasKey("coins"));
    EXPECT_FALSE(store.HasKey("coins0"));
    store.SetInt("fresh", 1);
  }

  const std::vector<fs::path> kept = KeptFiles(folder.path());
  // Stops the test here if the count is wrong, because the lines below index kept[0].
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_THAT(kept[0].filename().string(),
              ::testing::MatchesRegex(R"(store\.sqlite\.damaged-[0-9]{8}T[0-9]{6}Z)"));
  // The kept file must match byte for byte, so trying to open it may not have altered it.
  EXPECT_EQ(ReadBytes(kept[0]), damaged);
  ASSERT_EQ(log.lines.size(), 1u);
  // The start and end of the line are matched apart, which leaves the reason in the parentheses
  // free to differ from case to case.
  EXPECT_THAT(log.lines[0], ::testing::StartsWith("store: " + file.string() + " is damaged ("));
  EXPECT_THAT(log.lines[0],
              ::testing::EndsWith("); kept it as " + kept[0].string() + " and started a fresh store"));

  // The fresh store is a sound one: it reopens with its value and without complaint.
  EXPECT_EQ(SqliteStore(folder.path()).GetInt("fresh"), 1);
  // Both counts are still one, so the reopen neither logged again nor set the fresh file aside.
  EXPECT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(KeptFiles(folder.path()).size(), 1u);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(
    Contents, DamagedStoreFile,
    ::testing::Values(
        DamagedCase{"IntsTableWithOtherColumns",
                    [] { return SqliteFileWith("CREATE TABLE ints (key TEXT, value TEXT, note TEXT)"); }},
        DamagedCase{"ValueThatIsNotANumber",
                    [] {
                      // An SQLite INTEGER column keeps text it cannot convert, so 'lots' is stored
                      // as text. The table has the right columns and only the row is bad.
                      return SqliteFileWith(
                          "CREATE TABLE ints (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                          "INSERT INTO ints VALUES ('coins', 5), ('stars', 'lots');");
                    }},
        // Read at open, it would take the memory it claims.
        DamagedCase{"KeyLongerThanTheStoreReads",
                    [] {
                      // The printf call repeats 'k' 2000000 times, giving a key of about 2 MB
                      // without spelling it out in the SQL.
                      return SqliteFileWith(
                          "CREATE TABLE ints (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                          "INSERT INTO ints VALUES (printf('%.*c', 2000000, 'k'), 1);");
                    }},
        DamagedCase{"ValueBeyond32Bits",
                    [] {
                      // SQLite integers have up to 64 bits, so this is stored whole. 4294967296 is
                      // 2^32, whose low 32 bits are all zero: cutting it to an int would quietly
                      // read as 0.
                      return SqliteFileWith(
                          "CREATE TABLE ints (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                          "INSERT INTO ints VALUES ('coins', 4294967296);");
                    }}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine
