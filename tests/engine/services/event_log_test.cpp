// The event log: events kept with their typed parameters and read back by name and time;
// deletes by id; a damaged file kept aside; and every acknowledged append survives SIGKILL.
#include "engine/services/event_log.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <set>

#include "engine/core/log.h"
#include "engine/store/store_error.h"
#include "tests/support/killed_writer.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

using test_support::TempFolder;

// The params mix a whole number, a fraction and a text so a test can tell whether each kept its
// type.
LoggedEvent Event(const std::string& id, const std::string& name, int64_t timeMs) {
  LoggedEvent e;
  e.id = id;
  e.name = name;
  e.params = {{"empty", 0}, {"value", 0.5}, {"ad_source", "House"}};
  e.timeMs = timeMs;
  e.run = "run";
  e.version = "1.2.3";
  return e;
}

TEST(EventLog, KeepsEventsWithTheirTypedParametersAndReadsThemByNameAndTime) {
  TempFolder folder;
  {
    // This log closes with the block, so the reads below come from the file through a second
    // EventLog.
    EventLog log(folder.path());
    log.Append(Event("a", "start_level_000", 1000));
    log.Append(Event("b", "win_level_000", 2000));
    log.Append(Event("c", "start_level_001", 3000));
  }
  EventLog log(folder.path());
  const auto all = log.Read().events;
  ASSERT_EQ(all.size(), 3u);
  // Comparing the dumped text also fixes the order of the keys; 2000 ms prints as two seconds past
  // 1970.
  EXPECT_EQ(all[1].ToJson().dump(),
            R"({"id":"b","name":"win_level_000","params":{"empty":0,"value":0.5,"ad_source":"House"},)"
            R"("time":"1970-01-01T00:00:02Z","run":"run","session":1,"version":"1.2.3"})");
  EXPECT_TRUE(all[1].params["value"].is_number_float());
  EXPECT_TRUE(all[1].params["empty"].is_number_integer());

  EventFilter byName;
  byName.name = "win_level_000";
  EXPECT_EQ(log.Read(byName).events.size(), 1u);
  EventFilter byTime;
  // The start counts and the end does not: of 1000, 2000 and 3000, the range 2000 to 3000 holds
  // only 2000.
  byTime.sinceMs = 2000;
  byTime.untilMs = 3000;
  ASSERT_EQ(log.Read(byTime).events.size(), 1u);
  EXPECT_EQ(log.Read(byTime).events[0].id, "b");

  // The unknown id is passed over without an error and not counted, so two of the three ids are
  // deleted and "b" stays.
  EXPECT_EQ(log.Delete({"a", "c", "unknown"}), 2);
  EXPECT_EQ(log.Count(), 1);
  EXPECT_THROW(log.Append(Event("b", "again", 0)), StoreError) << "ids are unique";
}

TEST(EventLogDurability, EveryAcknowledgedEventSurvivesSigkill) {
  TempFolder folder;
  // The seed is drawn afresh each run and traced, so a failing run's random choices can be
  // repeated.
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::set<std::string> acknowledged;
  for (int round = 0; round < 3; ++round) {
    // The log is opened in the child only, as the game reports an event once Append returned.
    std::optional<EventLog> writer;
    const auto append = [&](std::int32_t index) {
      if (!writer) writer.emplace(folder.path());
      // The round is part of the id because all rounds write to one folder, where a repeated id
      // would throw.
      writer->Append(Event(std::to_string(round) + "-" + std::to_string(index), "tick", index));
    };
    const int killAfter = std::uniform_int_distribution(100, 200)(random);
    for (std::int32_t index : test_support::KillWhileWriting(append, killAfter, random))
      acknowledged.insert(std::to_string(round) + "-" + std::to_string(index));

    // Capturing starts before the log is reopened, so anything logged while opening after the kill
    // fails the round.
    test_support::LogCapture log;
    EventLog events(folder.path());
    EXPECT_TRUE(log.lines.empty()) << "round " << round << ": " << (log.lines.empty() ? "" : log.lines[0]);
    std::set<std::string> kept;
    for (const auto& event : events.Read().events) kept.insert(event.id);
    // Only this direction is checked: an event may be stored although the kill came before its
    // acknowledgement. The set grows over the rounds, so later kills must not lose earlier events
    // either.
    for (const auto& id : acknowledged) ASSERT_TRUE(kept.contains(id)) << id << " lost in round " << round;
  }
  EXPECT_GE(acknowledged.size(), 300u);
}

}  // namespace
}  // namespace engine
