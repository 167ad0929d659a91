// A whole file read into memory as it is on disk (text or bytes), or the system's reason
// why it cannot be: content, input scripts and sprites are all read this way.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "engine/core/result.h"

namespace engine {

// Fails with the system's words ("No such file or directory", "Is a directory").
Result<std::string> ReadFile(const std::filesystem::path& file);

// The same for a file that comes from someone else (a settings file, a sprite): only a
// plain file is read, so that a pipe or a device can neither hang the start nor fill the
// memory, and only up to `largest` bytes. Fails with "it is a folder", "it is a device",
// "it is a pipe", "it is not a plain file", "it is larger than N bytes" or the system's words.
Result<std::string> ReadPlainFile(const std::filesystem::path& file, size_t largest);

}  // namespace engine
