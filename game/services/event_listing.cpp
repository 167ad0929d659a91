#include "game/services/event_listing.h"

#include <time.h>

#include <cstring>

#include "engine/core/log.h"
#include "engine/core/printable.h"

namespace inkwall {

int64_t ParseEventTime(const std::string& text) {
  for (const char* format : {"%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
    std::tm parts{};
    const char* end = ::strptime(text.c_str(), format, &parts);
    if (!end) continue;
    if (*end == 'Z') ++end;
    if (*end != '\0') continue;
    return static_cast<int64_t>(::timegm(&parts)) * 1000;
  }
  throw EventTimeError("not a time: \"" + engine::Printable(text, 40) +
                       "\" (expected YYYY-MM-DD or YYYY-MM-DDTHH:MM:SSZ, UTC)");
}

int PrintEvents(const std::filesystem::path& dataFolder, const engine::EventFilter& filter, std::FILE* out) {
  const engine::EventLog log(dataFolder);
  const engine::EventRead read = log.Read(filter);
  for (const engine::LoggedEvent& event : read.events)
    std::fprintf(out, "%s\n", event.ToJson().dump().c_str());
  if (read.skipped > 0) {
    engine::Log::Warning(fmt::format("event log: skipped {} rows of {} that hold no event (the first, {})",
                                     read.skipped, log.file().string(), read.firstSkipped));
  }
  return static_cast<int>(read.events.size());
}

}  // namespace inkwall
