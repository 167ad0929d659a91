/*
 * Opens a real trace file in a temporary folder, sends records through the static Trace::Emit and
 * Log calls, and reads the file back as JSON, one record a line. Constructing a TraceFile connects
 * those global calls to the file, and Close or destruction disconnects them, so the order of open,
 * emit, close and read decides what a case finds. The last two cases take paths that fail, one at
 * opening and one at writing.
 */
#include "engine/app/trace_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/output_file_error.h"
#include "engine/core/trace.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using nlohmann::json;
using ::testing::HasSubstr;

class TraceFileTest : public ::testing::Test {
 protected:
  // The switch is global to the process, so TearDown turns it back on for the tests that follow.
  void SetUp() override { Log::SetStderr(false); }
  void TearDown() override { Log::SetStderr(true); }

  // Every line must be one JSON object carrying the three record keys.
  std::vector<json> ReadRecords() const {
    std::vector<json> records;
    std::ifstream in(path_);
    std::string line;
    while (std::getline(in, line)) {
      // A line cut short makes parse throw, which fails the test. A missing key reads as null
      // through operator[], so the type checks below catch it.
      json record = json::parse(line);
      EXPECT_TRUE(record.is_object()) << line;
      EXPECT_TRUE(record["t"].is_number()) << line;
      EXPECT_TRUE(record["frame"].is_number_integer()) << line;
      EXPECT_TRUE(record["type"].is_string()) << line;
      records.push_back(std::move(record));
    }
    return records;
  }

  // Declared before path_, which is built from it: members are initialised in order of
  // declaration.
  test_support::TempFolder folder_;
  const std::filesystem::path path_ = folder_.path() / "trace.jsonl";
};

TEST_F(TraceFileTest, WritesRecordsAndLogLinesThenEndWithTheStore) {
  TraceFile trace(path_.string());
  Trace::Emit("stage", {{"name", "title"}});  // before any clock: stamped 0

  Time clock;
  // Two frames of 0.25 s put the clock at 0.5 s in frame 2. Both values are exact in binary, so
  // the records compare without a tolerance.
  clock.BeginFrame(0.25f);
  clock.BeginFrame(0.25f);
  trace.SetClock(&clock);
  Trace::Emit("sound", {{"clip", "pop"}, {"volume", 0.5}});
  Log::Warning("plank stuck");
  trace.Close({{"level.1.done", true}, {"coins", 12}});

  std::vector<json> records = ReadRecords();
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0], (json{{"t", 0}, {"frame", 0}, {"type", "stage"}, {"name", "title"}}));
  EXPECT_EQ(records[1],
            (json{{"t", 0.5}, {"frame", 2}, {"type", "sound"}, {"clip", "pop"}, {"volume", 0.5}}));
  EXPECT_EQ(records[2],
            (json{{"t", 0.5}, {"frame", 2}, {"type", "log"}, {"text", "plank stuck"}, {"level", "warning"}}));
  EXPECT_EQ(records[3]["type"], "end");
  EXPECT_EQ(records[3]["store"], (json{{"level.1.done", true}, {"coins", 12}}));
}

TEST_F(TraceFileTest, LinesStartWithTimeFrameAndType) {
  {
    TraceFile trace(path_.string());
    Trace::Emit("store", {{"key", "coins"}, {"value", 3}});
    trace.Close(json::object());
  }
  std::ifstream in(path_);
  std::string line;
  std::getline(in, line);
  // Compared as text, because parsed json objects are equal whatever order their keys were written
  // in.
  EXPECT_EQ(line, R"({"t":0.0,"frame":0,"type":"store","key":"coins","value":3})");
}

TEST_F(TraceFileTest, FieldsCannotRelabelTheRecord) {
  TraceFile trace(path_.string());
  // The caller's "type" and "t" are dropped in favour of the record's own; only "clip" gets
  // through.
  Trace::Emit("sound", {{"type", "music"}, {"t", 99}, {"clip", "pop"}});
  trace.Close(json::object());
  std::vector<json> records = ReadRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0], (json{{"t", 0}, {"frame", 0}, {"type", "sound"}, {"clip", "pop"}}));
}

TEST_F(TraceFileTest, LinesAreOnDiskBeforeClose) {
  TraceFile trace(path_.string());
  Log::Info("level loaded");
  std::vector<json> records = ReadRecords();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["text"], "level loaded");
  trace.Close(json::object());
}

TEST_F(TraceFileTest, TextThatIsNotUtf8IsWrittenNotThrown) {
  TraceFile trace(path_.string());
  // The bytes 0xff and 0xfe occur in no UTF-8 text, and json's dump throws on such input by
  // default.
  EXPECT_NO_THROW(Log::Error("bad name \xff\xfe"));
  trace.Close(json::object());
  std::vector<json> records = ReadRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_THAT(records[0]["text"].get<std::string>(), HasSubstr("bad name"));
}

TEST_F(TraceFileTest, CloseAndDestructionRemoveTheSinks) {
  test_support::LogCapture capture;
  {
    TraceFile trace(path_.string());
    trace.Close({{"coins", 1}});
    Trace::Emit("sound", {{"clip", "late"}});
    Log::Info("after close");
    trace.Close({{"coins", 2}});  // a second close writes nothing more
  }
  // The one record is the first Close's end; the late sound, the late log line and the second
  // Close added nothing.
  ASSERT_EQ(ReadRecords().size(), 1u);

  {
    // Opening the same path again starts the file afresh, or the end record above would still be
    // counted below.
    TraceFile trace(path_.string());
    Log::Info("abandoned");
  }
  // A sink left behind would write through the destroyed file (and the sanitizers say so).
  Trace::Emit("sound", {{"clip", "after destruction"}});
  Log::Info("after destruction");
  std::vector<json> records = ReadRecords();
  ASSERT_EQ(records.size(), 1u);  // no end record: the run did not close its trace
  EXPECT_EQ(records[0]["text"], "abandoned");
  EXPECT_TRUE(capture.Contains("after destruction"));  // other sinks stay in place
}

TEST_F(TraceFileTest, UnopenableFileNamesPathAndReason) {
  std::string path = (path_.parent_path() / "no_such_folder" / "trace.jsonl").string();
  try {
    TraceFile trace(path);
    FAIL() << "opened a file in a missing folder";
  } catch (const OutputFileError& error) {
    EXPECT_EQ(error.where().source, path);
    EXPECT_THAT(error.what(), HasSubstr("No such file or directory"));
  }
  // Would reach a dead object if the constructor had installed its sink before the open failed.
  Trace::Emit("sound", {{"clip", "no sink may be left by a failed open"}});
}

TEST_F(TraceFileTest, AFailedWriteIsKeptToEndTheRunOn) {
  // This Linux device opens normally and fails each write for lack of space, so the error appears
  // after construction.
  TraceFile trace("/dev/full");
  EXPECT_NO_THROW(trace.ThrowIfFailed());
  Trace::Emit("stage", {{"stage", "playing"}});
  Log::Info("the disk is full");
  try {
    trace.ThrowIfFailed();
    FAIL() << "a full device took the trace";
  } catch (const OutputFileError& error) {
    EXPECT_STREQ(error.what(), "/dev/full: cannot write the trace: No space left on device");
  }
  trace.Close(json::object());
  // Reporting the failure does not use it up: it is thrown again, even after Close.
  EXPECT_THROW(trace.ThrowIfFailed(), OutputFileError);
}

}  // namespace
}  // namespace engine
