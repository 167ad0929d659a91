// The analytics events the game reported, kept in a SQLite file in the data folder until a
// collector has acknowledged them. Each append is its own committed, synced transaction, so
// a crash or a kill loses no event whose append had returned.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace engine {

struct LoggedEvent {
  std::string id;  // unique: the run and the event's number in it
  std::string name;
  // Parameter name to value (integer, double or text), in the order they were given.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  int64_t timeMs = 0;  // wall-clock milliseconds since 1970, UTC
  std::string run;     // one id for each start of the program
  int session = 1;     // within the run: a new one after a long enough pause
  std::string version;

  // {"id", "name", "params", "time" (ISO 8601, UTC), "run", "session", "version"}.
  nlohmann::ordered_json ToJson() const;
};

// Which events to read: by name, and from (inclusive) and until (exclusive) a time.
struct EventFilter {
  std::optional<std::string> name;
  std::optional<int64_t> sinceMs;
  std::optional<int64_t> untilMs;
  std::optional<int> limit;
};

class EventLog {
 public:
  static constexpr const char* kFileName = "events.sqlite";

  // Opens <dataFolder>/events.sqlite, creating it. A file that is damaged or not an event
  // log is moved aside (MoveAsideDamagedFile), logged, and a fresh log started. Throws
  // StoreError when the file cannot be used at all.
  explicit EventLog(const std::filesystem::path& dataFolder);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Durable when it returns; throws StoreError when the event could not be saved.
  void Append(const LoggedEvent& event);
  // The events that match, oldest first.
  std::vector<LoggedEvent> Read(const EventFilter& filter = {}) const;
  // Deletes the events with these ids, in one transaction; returns how many there were.
  int Delete(const std::vector<std::string>& ids);
  int64_t Count() const;

  const std::filesystem::path& file() const { return file_; }

 private:
  struct Closer {
    void operator()(sqlite3* db) const;
  };
  void Open();

  std::filesystem::path file_;
  std::unique_ptr<sqlite3, Closer> db_;
};

}  // namespace engine
