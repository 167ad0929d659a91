#include <emscripten/emscripten.h>

#include <string>

#include "engine/core/log_console.h"

namespace engine {

// The console's own levels, so that the page's console filters them: an information line
// is no error.
void WriteLogLine(LogLevel level, std::string_view text) {
  const int kind = level == LogLevel::Error     ? EM_LOG_ERROR
                   : level == LogLevel::Warning ? EM_LOG_WARN
                                                : EM_LOG_INFO;
  emscripten_log(EM_LOG_CONSOLE | kind, "%s", std::string(text).c_str());
}

}  // namespace engine
