/*
 * Prints each line to standard error, whatever its level.
 */
#include "engine/core/log_console.h"

#include <cstdio>

namespace engine {

void WriteLogLine(LogLevel, std::string_view text) {
  std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
}

}  // namespace engine
