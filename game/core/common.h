// Static logging and assertion helpers: plain and formatted log lines, warnings tied to a
// scene object, and assertions that throw. Formats are fmt's, so "{0}" names the first
// argument.
#pragma once

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/object.h"

namespace inkwall {

// The formatted forms take at least one argument; with none, the text is used as it is.
class Common {
 public:
  static void Log(std::string_view message);
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Log(fmt::format_string<Args...> format, Args&&... args) {
    Log(std::string_view(fmt::format(format, std::forward<Args>(args)...)));
  }

  // The line names the object, since the log is plain text.
  static void LogWarning(std::string_view message, const engine::Object& context);
  template <class... Args>
  requires(sizeof...(Args) > 0) static void LogWarning(const engine::Object& context,
                                                       fmt::format_string<Args...> format, Args&&... args) {
    LogWarning(std::string_view(fmt::format(format, std::forward<Args>(args)...)), context);
  }

  // Warn when the condition does not hold.
  static void Warning(bool condition, std::string_view message);
  static void Warning(bool condition, std::string_view message, const engine::Object& context);
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Warning(bool condition, const engine::Object& context,
                                                    fmt::format_string<Args...> format, Args&&... args) {
    if (!condition) LogWarning(std::string_view(fmt::format(format, std::forward<Args>(args)...)), context);
  }

  // Throw std::logic_error when the condition does not hold.
  static void Assert(bool condition);
  static void Assert(bool condition, std::string_view message);
  template <class... Args>
  requires(sizeof...(Args) > 0) static void Assert(bool condition, fmt::format_string<Args...> format,
                                                   Args&&... args) {
    if (!condition) throw std::logic_error(fmt::format(format, std::forward<Args>(args)...));
  }
};

}  // namespace inkwall
