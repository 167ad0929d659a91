/*
 * Reads a command-line time as UTC milliseconds and writes the matching logged events as lines of
 * JSON.
 */
#include "game/services/event_listing.h"

#include <time.h>

#include <cstring>

namespace inkwall {

int64_t ParseEventTime(const std::string& text) {
  for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
    // Zeroed for each format, so a date alone means midnight: "1970-01-02" fails the first format
    // at the missing T, matches the second and gives 86400000.
    std::tm parts{};
    const char* end = ::strptime(text.c_str(), format, &parts);
    if (!end) continue;
    if (*end == 'Z') ++end;
    if (*end != '\0') continue;
    return static_cast<int64_t>(::timegm(&parts)) * 1000;
  }
  throw EventTimeError("not a time: \"" + text + "\" (expected YYYY-MM-DD or YYYY-MM-DDTHH:MM:SSZ, UTC)");
}

int PrintEvents(const std::filesystem::path& dataFolder, const engine::EventFilter& filter, std::FILE* out) {
  const engine::EventLog log(dataFolder);
  int printed = 0;
  for (const engine::LoggedEvent& event : log.Read(filter)) {
    std::fprintf(out, "%s\n", event.ToJson().dump().c_str());
    ++printed;
  }
  return printed;
}

}  // namespace inkwall
