// The event log's rows read as outside input: a row that holds no event is passed over,
// counted with its fault and kept, the events after it are read as if it were not there,
// and everything read prints as JSON. The log keeps no event it would not read back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/services/event_log.h"
#include "engine/store/store_error.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// One column of a row, as an SQL expression.
struct Column {
  int index;  // 0 id, 1 name, 2 params, 3 time, 4 run, 5 session, 6 version
  std::string sql;
};

// A log in a folder whose events table takes any row, as a file made by hand could.
class HostileLog {
 public:
  HostileLog() {
    sqlite3_open((folder.path() / EventLog::kFileName).c_str(), &db_);
    Exec(
        "CREATE TABLE events (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT, name TEXT, params TEXT, "
        "time INTEGER, run TEXT, session INTEGER, version TEXT)");
  }
  ~HostileLog() { sqlite3_close(db_); }

  // A sound event with the id, but for the columns given.
  void Insert(const std::string& id, const std::vector<Column>& changed = {}) {
    std::vector<std::string> values = {"'" + id + "'",  "'win_level_000'", R"('{"empty":0,"value":0.5}')",
                                       "1714564800000", "'run'",           "1",
                                       "'1.0'"};
    for (const Column& column : changed) values[static_cast<size_t>(column.index)] = column.sql;
    std::string sql = "INSERT INTO events (id, name, params, time, run, session, version) VALUES (";
    for (size_t i = 0; i < values.size(); ++i) sql += (i ? ", " : "") + values[i];
    Exec(sql + ")");
  }

  TempFolder folder;

 private:
  void Exec(const std::string& sql) {
    ASSERT_EQ(sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db_);
  }
  sqlite3* db_ = nullptr;
};

struct RowCase {
  std::string name;
  Column column;
  std::string fault;  // part of what the read says of the row
  friend void PrintTo(const RowCase& c, std::ostream* out) { *out << c.name; }
};

class EventLogRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(EventLogRow, ThatHoldsNoEventIsPassedOverCountedAndKept) {
  HostileLog hostile;
  hostile.Insert("bad", {GetParam().column});
  hostile.Insert("a");
  hostile.Insert("b");

  EventLog log(hostile.folder.path());
  const EventRead read = log.Read();
  ASSERT_EQ(read.events.size(), 2u);
  EXPECT_EQ(read.events[0].id, "a");
  EXPECT_EQ(read.events[1].id, "b");
  EXPECT_EQ(read.skipped, 1);
  EXPECT_THAT(read.firstSkipped, ::testing::StartsWith("row 1: "));
  EXPECT_THAT(read.firstSkipped, ::testing::HasSubstr(GetParam().fault));
  for (const LoggedEvent& event : read.events) {
    const std::string line = event.ToJson().dump();
    EXPECT_EQ(nlohmann::ordered_json::parse(line), event.ToJson()) << line;
  }

  // The uploader's batch of one is the first event, not the row before it.
  EventFilter oldest;
  oldest.limit = 1;
  const EventRead batch = log.Read(oldest);
  ASSERT_EQ(batch.events.size(), 1u);
  EXPECT_EQ(batch.events[0].id, "a");
  EXPECT_EQ(log.Count(), 3) << "the row is kept";
}

INSTANTIATE_TEST_SUITE_P(
    Rows, EventLogRow,
    ::testing::Values(
        // Too long to be read at all: passed over by its number alone.
        RowCase{"ParamsOf100000Brackets",
                {2, "printf('%.*c', 100000, '[')"},
                "holds a value longer than 65536 bytes"},
        RowCase{
            "ParamsOf20000Brackets", {2, "printf('%.*c', 20000, '[')"}, "params are longer than 16384 bytes"},
        RowCase{"ParamsNested300Deep",
                {2, "printf('%.*c', 300, '[') || printf('%.*c', 300, ']')"},
                "nested more than 256 deep"},
        RowCase{"ParamsNotJson", {2, "'not json'"}, "its params are not JSON"},
        RowCase{"ParamsNull", {2, "NULL"}, "its params column holds NULL, not a text"},
        RowCase{"ParamsAList", {2, "'[1, 2]'"}, "its params are not a JSON object"},
        RowCase{"ParamsWithAnObjectInside", {2, R"('{"a": {"b": 1}}')"}, R"(its param "a" is not)"},
        RowCase{"ParamsWithABoolean", {2, R"('{"a": true}')"}, R"(its param "a" is not)"},
        RowCase{"ParamsWithAnIntegerPast64Bits", {2, R"('{"a": 18446744073709551615}')"}, R"(its param "a")"},
        RowCase{"ParamsWithTextThatIsNotUtf8",
                {2, R"(CAST(X'7B2261223A2280227D' AS TEXT))"},
                "its params are not JSON"},
        RowCase{"TimeInt64Max", {3, "9223372036854775807"}, "its time 9223372036854775807 is not between"},
        RowCase{"TimeBefore1970", {3, "-1"}, "its time -1 is not between"},
        RowCase{"TimeAText", {3, "'2024-05-01'"}, "its time column holds a text, not an integer"},
        RowCase{"TimeAReal", {3, "1.5"}, "its time column holds a real number"},
        RowCase{"TimeNull", {3, "NULL"}, "its time column holds NULL"},
        // SQLite's own check at open reads this one whole: the row is passed over, the log kept.
        RowCase{"SessionOf100000Brackets",
                {5, "printf('%.*c', 100000, '[')"},
                "holds a value longer than 65536 bytes"},
        RowCase{"SessionZero", {5, "0"}, "its session 0 is not between 1 and 2147483647"},
        RowCase{"SessionPast32Bits", {5, "4294967296"}, "its session 4294967296 is not between"},
        RowCase{"NameABlob", {1, "X'00'"}, "its name column holds a blob, not a text"},
        RowCase{"NameEmpty", {1, "''"}, "its name is empty"},
        RowCase{"NameWithAnEscape", {1, "char(27) || '[31m'"}, "its name is not printable ASCII"},
        RowCase{"IdOf300Bytes", {0, "printf('%.*c', 300, 'i')"}, "its id is longer than 256 bytes"},
        RowCase{"VersionNull", {6, "NULL"}, "its version column holds NULL"}),
    [](const ::testing::TestParamInfo<RowCase>& info) { return info.param.name; });

TEST(EventLog, KeepsNoEventItWouldNotReadBack) {
  TempFolder folder;
  EventLog log(folder.path());
  LoggedEvent sound;
  sound.id = "a";
  sound.name = "start_level_000";
  sound.run = "run";
  log.Append(sound);

  std::vector<LoggedEvent> refused(4, sound);
  refused[0].timeMs = std::numeric_limits<int64_t>::max();
  refused[1].name = "start\nlevel";
  refused[2].params = {{"nested", {{"a", 1}}}};
  refused[3].session = 0;
  for (size_t i = 0; i < refused.size(); ++i) {
    refused[i].id = "refused" + std::to_string(i);
    EXPECT_THROW(log.Append(refused[i]), StoreError) << i;
  }
  EXPECT_EQ(log.Count(), 1);
}

TEST(LoggedEvent, TimesPrintInUtcToTheSecondAcrossTheirRange) {
  const std::vector<std::pair<int64_t, std::string>> cases = {
      {0, "1970-01-01T00:00:00Z"},
      {1714564800999, "2024-05-01T12:00:00Z"},
      {253402300799999, "9999-12-31T23:59:59Z"},
  };
  for (const auto& [timeMs, text] : cases) {
    LoggedEvent event;
    event.timeMs = timeMs;
    EXPECT_EQ(event.ToJson()["time"], text) << timeMs;
  }
}

}  // namespace
}  // namespace engine
