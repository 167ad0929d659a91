// A whole file written so that no reader ever finds half of it: the bytes go to a file beside
// it, flushed to the disk, which is then renamed over it.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/result.h"

namespace engine {

// Returns the bytes written, or the system's reason ("No space left on device"). On a failure
// the file beside is removed, so that a full disk leaves neither an empty nor a partial file,
// and a file already at `file` stays as it was.
Result<size_t> WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
