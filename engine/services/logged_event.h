// One analytics event as the event log keeps it and the collector receives it, and the
// bounds of each of its fields: the log keeps no event outside them, and reads a row outside
// them as no event, so that what it hands on always prints as JSON.
#pragma once

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

struct LoggedEvent {
  // id, name, run and version: printable ASCII of at most this many bytes; only the version
  // may be empty.
  static constexpr std::size_t kLongestText = 256;
  // The params as JSON text.
  static constexpr std::size_t kLongestParams = 16 * 1024;
  // From 1970 to 9999-12-31T23:59:59.999Z, the last time the ISO 8601 form writes in four
  // digits.
  static constexpr int64_t kLatestTimeMs = 253'402'300'799'999;

  std::string id;  // unique: the run and the event's number in it
  std::string name;
  // Parameter name to value (integer, double or text), in the order they were given.
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  int64_t timeMs = 0;  // wall-clock milliseconds since 1970, UTC
  std::string run;     // one id for each start of the program
  int session = 1;     // within the run, from 1: a new one after a long enough pause
  std::string version;

  // {"id", "name", "params", "time" (ISO 8601, UTC, to the second), "run", "session",
  // "version"}.
  nlohmann::ordered_json ToJson() const;
  // Which bound the event breaks, or nothing.
  std::optional<std::string> Problem() const;
};

// The params of an event from their JSON text, read with a bounded size and depth; fails
// with what is wrong with the text. Whether the value is an event's params is Problem's.
Result<nlohmann::ordered_json> ParseEventParams(std::string_view text);

}  // namespace engine
