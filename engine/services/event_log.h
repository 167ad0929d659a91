// The analytics events the game reported, kept in a SQLite file in the data folder until a
// collector has acknowledged them. Each append is its own committed, synced transaction, so
// a crash or a kill loses no event whose append had returned. What the file holds is read as
// outside input: a row that is no event (see LoggedEvent's bounds) is passed over, and kept.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/logged_event.h"
#include "engine/store/sqlite_file.h"

namespace engine {

// Which events to read: by name, and from (inclusive) and until (exclusive) a time, at most
// `limit` of them.
struct EventFilter {
  std::optional<std::string> name;
  std::optional<int64_t> sinceMs;
  std::optional<int64_t> untilMs;
  std::optional<int> limit;
};

// What a read found.
struct EventRead {
  std::vector<LoggedEvent> events;  // oldest first
  // The rows passed over because they hold no event, and the first of them with its fault
  // ("row 12: its time ... is not between 1970 and the year 9999"); empty when none.
  int skipped = 0;
  std::string firstSkipped;
};

class EventLog {
 public:
  static constexpr const char* kFileName = "events.sqlite";
  // The longest text a row may hold for SQLite to read it at all; longer ones are passed
  // over without being read into memory.
  static constexpr int kLongestValue = 64 * 1024;

  // Opens <dataFolder>/events.sqlite, creating it. A file that is damaged or not an event
  // log is moved aside, logged, and a fresh log started (SqliteFile). Throws StoreError when
  // the file cannot be used at all.
  explicit EventLog(const std::filesystem::path& dataFolder);

  // Durable when it returns; throws StoreError when the event could not be saved or is
  // outside the bounds of LoggedEvent.
  void Append(const LoggedEvent& event);
  // The events that match, oldest first; rows that hold no event are counted, not read.
  EventRead Read(const EventFilter& filter = {}) const;
  // Deletes the events with these ids, in one transaction; returns how many there were.
  int Delete(const std::vector<std::string>& ids);
  // Every row, events or not.
  int64_t Count() const;

  const std::filesystem::path& file() const { return file_.path(); }

 private:
  SqliteFile file_;
};

}  // namespace engine
