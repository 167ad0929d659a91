/*
 * Lists and reads content files, turning a failed listing, read or parse into a ContentError that
 * names the folder or file concerned.
 */
#include "engine/content/content_files.h"

#include <algorithm>
#include <system_error>

#include "engine/content/content_error.h"
#include "engine/core/parse_json.h"
#include "engine/core/read_file.h"

namespace engine {

std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& folder) {
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) throw ContentError(folder.string(), "no such folder");
  std::vector<std::filesystem::path> files;
  // The error_code forms report through `error` instead of throwing filesystem_error, so a folder
  // that cannot be opened or stepped through ends the loop and is reported after it. The extension
  // must match exactly: "a.JSON" is passed over.
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error))
    if (it->path().extension() == ".json") {
      // Named like a template but not one: a mistake to point out, not a file to skip. A
      // pipe or a device would never finish reading.
      if (it->is_directory(error))
        throw ContentError(it->path().string(), "is a folder, not a template file");
      if (!it->is_regular_file(error))
        throw ContentError(it->path().string(), "is not a plain file (a pipe, a device or a broken link)");
      files.push_back(it->path());
    }
  if (error) throw ContentError(folder.string(), "cannot be listed (" + error.message() + ")");
  // Directory iteration has no specified order; sorting supplies one.
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadContentFile(const std::filesystem::path& file) {
  Result<std::string> text = ReadFile(file);
  if (!text) throw ContentError(file.string(), "cannot be read (" + text.reason() + ")");
  // `*text` is not a plain local name, so without std::move the string would be copied out of the
  // Result.
  return std::move(*text);
}

nlohmann::json ParseContentJson(std::string_view text, std::string_view file) {
  Result<nlohmann::json> parsed = ParseJson(text);
  if (!parsed) throw ContentError(std::string(file), parsed.reason());
  return std::move(*parsed);
}

}  // namespace engine
