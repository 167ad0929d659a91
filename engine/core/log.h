// The engine's log: plain text lines with a level, sent to every registered sink
// (standard error by default, in a page the browser's console; the trace when one is open, a
// capture in tests).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void Write(LogLevel level, std::string_view text);
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Returns an id for RemoveSink. Sinks run in the order they were added.
  static int AddSink(Sink sink);
  static void RemoveSink(int id);
  // The standard-error sink is on until a program (or a test) turns it off.
  static void SetStderr(bool on);
};

}  // namespace engine
