#include "engine/content/content_files.h"

#include <algorithm>
#include <system_error>

#include "engine/content/content_error.h"
#include "engine/core/read_file.h"

namespace engine {

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw ContentError(folder.string(), "no such folder");
  std::vector<std::filesystem::path> files;
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->is_regular_file(error) && it->path().extension() == ".json") files.push_back(it->path());
  if (error) throw ContentError(folder.string(), "cannot be listed (" + error.message() + ")");
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadContentFile(const std::filesystem::path& file) {
  Result<std::string> text = ReadFile(file);
  if (!text) throw ContentError(file.string(), "cannot be read (" + text.reason() + ")");
  return std::move(*text);
}

nlohmann::json ParseContentJson(std::string_view text, std::string_view file) {
  try {
    return nlohmann::json::parse(text.begin(), text.end());
  } catch (const nlohmann::json::parse_error& error) {
    // nlohmann's message reads "[json.exception.parse_error.101] parse error at line 1, column
    // 5: ..."; authors need the place and the reason, not the library's prefix.
    std::string_view what = error.what();
    constexpr std::string_view kPrefix = "parse error ";
    if (const size_t at = what.find(kPrefix); at != std::string_view::npos) what.remove_prefix(at + kPrefix.size());
    throw ContentError(std::string(file), "malformed JSON " + std::string(what));
  }
}

}  // namespace engine
