// The data folder's SQLite files, the store and the event log, found damaged in each way of
// one table: each is set aside whole with its companions, logged once, and replaced by a
// sound fresh file, and nothing that was in the folder is deleted or changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/services/event_log.h"
#include "engine/store/sqlite_store.h"
#include "tests/engine/store/file_bytes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using test_support::TempFolder;
using testing::ReadBytes;
using testing::WriteBytes;

LoggedEvent Event(const std::string& id) {
  LoggedEvent event;
  event.id = id;
  event.name = "start_level_000";
  event.params = {{"empty", 0}};
  event.timeMs = 1'700'000'000'000;
  event.run = "run";
  return event;
}

// One kind of file: how the game opens it and writes to it, and a real file of it.
struct Kind {
  std::string name;
  const char* fileName;
  std::string kind;  // as its log lines name it
  // Opens the file of `folder` and writes one value, as the game would.
  std::function<void(const fs::path&)> openAndWrite;
  // Opens it again: whether it holds that value and nothing else.
  std::function<bool(const fs::path&)> holdsTheWrite;
  // Fills the file of `folder` with many values, and closes it.
  std::function<void(const fs::path&)> fill;
  friend void PrintTo(const Kind& kind, std::ostream* out) { *out << kind.name; }
};

const std::vector<Kind>& Kinds() {
  static const std::vector<Kind> kinds = {
      {"Store", SqliteStore::kFileName, "store",
       [](const fs::path& folder) { SqliteStore(folder).SetInt("fresh", 1); },
       [](const fs::path& folder) {
         return SqliteStore(folder).entries() == std::map<std::string, int>{{"fresh", 1}};
       },
       [](const fs::path& folder) {
         SqliteStore store(folder);
         for (int i = 0; i < 500; ++i) store.SetInt("coins" + std::to_string(i), i);
       }},
      {"EventLog", EventLog::kFileName, "event log",
       [](const fs::path& folder) { EventLog(folder).Append(Event("fresh")); },
       [](const fs::path& folder) {
         const EventRead read = EventLog(folder).Read();
         return read.events.size() == 1 && read.events[0].id == "fresh" && read.skipped == 0;
       },
       [](const fs::path& folder) {
         EventLog log(folder);
         for (int i = 0; i < 300; ++i) log.Append(Event(std::to_string(i)));
       }},
  };
  return kinds;
}

// The bytes of a real file of `kind`, closed as the game leaves it.
std::string RealFile(const Kind& kind) {
  TempFolder scratch;
  kind.fill(scratch.path());
  return ReadBytes(scratch.path() / kind.fileName);
}

std::string RandomBytes(std::size_t size) {
  std::mt19937 random(7);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

// What each entry under `folder` is: a file's bytes, a link's target, a FIFO, a folder.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = entry.path().lexically_relative(folder).string();
    const fs::file_status status = entry.symlink_status();
    if (fs::is_symlink(status))
      contents[name] = "link to " + fs::read_symlink(entry.path()).string();
    else if (fs::is_directory(status))
      contents[name] = "folder";
    else if (fs::is_fifo(status))
      contents[name] = "fifo";
    else
      contents[name] = "file " + ReadBytes(entry.path());
  }
  return contents;
}

// Damages the file of `kind` in `folder`.
struct DamageCase {
  std::string name;
  std::function<void(const fs::path& file, const Kind& kind)> damage;
  friend void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }
};

const std::vector<DamageCase> kDamage = {
    {"TextFile", [](const fs::path& file, const Kind&) { WriteBytes(file, "coins=12\nstars=3\n"); }},
    {"RandomPages", [](const fs::path& file, const Kind&) { WriteBytes(file, RandomBytes(8192)); }},
    {"CutInHalf",
     [](const fs::path& file, const Kind& kind) {
       const std::string bytes = RealFile(kind);
       WriteBytes(file, bytes.substr(0, bytes.size() / 2));
     }},
    {"CutInsideItsHeader",
     [](const fs::path& file, const Kind& kind) { WriteBytes(file, RealFile(kind).substr(0, 10)); }},
    {"RealFileWithRandomPages",
     [](const fs::path& file, const Kind& kind) {
       std::string bytes = RealFile(kind);
       const std::string noise = RandomBytes(bytes.size());
       std::copy(noise.begin() + 4096, noise.end(), bytes.begin() + 4096);
       WriteBytes(file, bytes);
     }},
    {"AnotherDatabase",
     [](const fs::path& file, const Kind&) {
       sqlite3* db = nullptr;
       sqlite3_open(file.c_str(), &db);
       sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 3)",
                    nullptr, nullptr, nullptr);
       sqlite3_close(db);
     }},
    {"TheOtherKindsFile",
     [](const fs::path& file, const Kind& kind) {
       for (const Kind& other : Kinds())
         if (other.name != kind.name) WriteBytes(file, RealFile(other));
     }},
    {"Folder",
     [](const fs::path& file, const Kind&) {
       fs::create_directory(file);
       WriteBytes(file / "kept.txt", "inside");
     }},
    {"LinkToDevNull", [](const fs::path& file, const Kind&) { fs::create_symlink("/dev/null", file); }},
    {"LinkToNothing", [](const fs::path& file, const Kind&) { fs::create_symlink("gone.sqlite", file); }},
    // Opening it for its header would wait for a writer forever.
    {"Fifo", [](const fs::path& file, const Kind&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    {"StrayWal", [](const fs::path& file, const Kind&) { WriteBytes(file.string() + "-wal", "old log"); }},
    // SQLite deletes a journal beside an empty database as one that is not hot.
    {"StrayJournalBesideAnEmptyFile",
     [](const fs::path& file, const Kind&) {
       WriteBytes(file, "");
       WriteBytes(file.string() + "-journal", "old journal");
     }},
    {"DamagedWithEveryCompanion",
     [](const fs::path& file, const Kind&) {
       WriteBytes(file, "not a database");
       for (const char* suffix : {"-wal", "-journal", "-shm"}) WriteBytes(file.string() + suffix, suffix);
     }},
};

class DamagedSqliteFile : public ::testing::TestWithParam<std::tuple<Kind, DamageCase>> {};

TEST_P(DamagedSqliteFile, IsSetAsideWholeAndReplacedAndNothingIsDeleted) {
  const auto& [kind, damage] = GetParam();
  TempFolder folder;
  const fs::path file = folder.path() / kind.fileName;
  damage.damage(file, kind);
  const std::map<std::string, std::string> before = Contents(folder.path());

  test_support::LogCapture log;
  kind.openAndWrite(folder.path());
  EXPECT_TRUE(kind.holdsTheWrite(folder.path())) << "the fresh file is a sound one";

  // Everything that was there is there still, under the one name it was kept as.
  const std::map<std::string, std::string> after = Contents(folder.path());
  const std::string keptPrefix = std::string(kind.fileName) + ".damaged-";
  std::string kept;
  for (const auto& [name, what] : after) {
    if (!name.starts_with(keptPrefix) || name.find('/') != std::string::npos) continue;
    std::string base = name;
    for (const std::string suffix : {"-wal", "-journal", "-shm"})
      if (base.ends_with(suffix)) base.resize(base.size() - suffix.size());
    if (kept.empty()) kept = base;
    EXPECT_EQ(base, kept) << "kept under more than one name";
  }
  ASSERT_FALSE(kept.empty()) << "nothing was kept";
  EXPECT_THAT(kept, ::testing::MatchesRegex(keptPrefix + "[0-9]{8}T[0-9]{6}Z"));
  for (const auto& [name, what] : before) {
    const std::string moved = kept + name.substr(std::string(kind.fileName).size());
    EXPECT_EQ(after.count(moved) ? after.at(moved) : "nothing", what) << name << " kept as " << moved;
  }

  ASSERT_EQ(log.lines.size(), 1u) << ::testing::PrintToString(log.lines);
  EXPECT_THAT(log.lines[0], ::testing::StartsWith(kind.kind + ": " + file.string() + " is damaged ("));
  EXPECT_THAT(log.lines[0], ::testing::EndsWith("); kept it as " + (folder.path() / kept).string() +
                                                " and started a fresh " + kind.kind));
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedSqliteFile,
                         ::testing::Combine(::testing::ValuesIn(Kinds()), ::testing::ValuesIn(kDamage)),
                         [](const auto& info) {
                           return std::get<0>(info.param).name + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace engine
