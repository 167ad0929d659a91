// Collects the log lines written while it lives, for tests that check what was logged and
// how often.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace test_support {

class LogCapture {
 public:
  LogCapture()
      : sink_(engine::Log::AddSink(
            [this](engine::LogLevel, std::string_view text) { lines.emplace_back(text); })) {}
  ~LogCapture() { engine::Log::RemoveSink(sink_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> lines;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  int Count(std::string_view text) const {
    return static_cast<int>(std::count(lines.begin(), lines.end(), text));
  }

 private:
  int sink_;
};

}  // namespace test_support
