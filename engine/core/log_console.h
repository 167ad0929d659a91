// Where a program's log lines are shown when standard error is on: standard error on a
// desktop, the browser's console in a page, each line at its own level there.
#pragma once

#include <string_view>

#include "engine/core/log.h"

namespace engine {

void WriteLogLine(LogLevel level, std::string_view text);

}  // namespace engine
