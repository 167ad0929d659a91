#include "engine/core/log.h"

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log_console.h"
#include "engine/core/printable.h"

namespace engine {
namespace {

struct Sinks {
  std::vector<std::pair<int, Log::Sink>> list;
  int nextId = 1;
  bool toStderr = true;
};

Sinks& sinks() {
  static Sinks s;
  return s;
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "info";
}

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = sinks();
  // A line may hold text from outside (a content name, a server's answer): escaped, it
  // cannot reach the terminal as a control sequence.
  if (s.toStderr) WriteLogLine(level, Escaped(text));
  // A sink may add or remove sinks; iterate over a copy.
  auto list = s.list;
  for (auto& [id, sink] : list) sink(level, text);
}

int Log::AddSink(Sink sink) {
  auto& s = sinks();
  s.list.emplace_back(s.nextId, std::move(sink));
  // Ids are not reused, so a stale id cannot remove a later sink.
  return s.nextId++;
}

void Log::RemoveSink(int id) {
  auto& list = sinks().list;
  std::erase_if(list, [id](const auto& entry) { return entry.first == id; });
}

void Log::SetStderr(bool on) { sinks().toStderr = on; }

}  // namespace engine
