// What `inkwall events` prints: the analytics events kept in the data folder's event log,
// one JSON object a line, oldest first, filtered by name and time.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/services/event_log.h"

namespace inkwall {

// A time on the command line that is not one.
class EventTimeError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// "2024-05-01T12:00:00Z" (the Z optional, always UTC), or a date alone, as milliseconds
// since 1970; throws EventTimeError naming the text.
int64_t ParseEventTime(const std::string& text);

// Prints the events of the log in `dataFolder` that pass the filter; returns how many.
int PrintEvents(const std::filesystem::path& dataFolder, const engine::EventFilter& filter, std::FILE* out);

}  // namespace inkwall
