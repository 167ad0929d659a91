// Collects the log lines written while it lives together with their level, for tests
// that check both the wording and the severity of a line.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace inkwall {

class LevelledLog {
 public:
  using Line = std::pair<engine::LogLevel, std::string>;

  LevelledLog()
      : sink_(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
          lines.emplace_back(level, std::string(text));
        })) {}
  ~LevelledLog() { engine::Log::RemoveSink(sink_); }
  LevelledLog(const LevelledLog&) = delete;
  LevelledLog& operator=(const LevelledLog&) = delete;

  std::vector<Line> lines;

 private:
  int sink_;
};

}  // namespace inkwall
