// Content as it lies on disk: the JSON files of a folder in a fixed order, a file's text,
// and JSON parsed so that a fault names the file and the place in it.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Every *.json below `folder`, sorted, so that the same folder always loads, and fails, the
// same way. Throws ContentError when the folder is missing or cannot be listed.
std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder);

// The whole file; throws ContentError "<file>: cannot be read (<the system's reason>)".
std::string ReadContentFile(const std::filesystem::path& file);

// Throws ContentError "<file>: malformed JSON at line L, column C: <reason>" (or a number
// too large, or brackets nested too deep: see ParseJson).
nlohmann::json ParseContentJson(std::string_view text, std::string_view file);

}  // namespace engine
