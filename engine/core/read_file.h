// A whole file read into memory as it is on disk (text or bytes), or the system's reason
// why it cannot be: content, input scripts and sprites are all read this way.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace engine {

// Fails with the system's words ("No such file or directory", "Is a directory").
Result<std::string> ReadFile(const std::filesystem::path& file);

}  // namespace engine
