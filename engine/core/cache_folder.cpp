/*
 * Locates the user's cache directory and reads and replaces whole files. Resolve and Write turn
 * file system errors into nullopt or false, so a caller can carry on without a cache. Read and
 * Write use the path as given, so callers join the file name to the resolved folder themselves.
 */
#include "engine/core/cache_folder.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

#include "engine/core/read_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> Locate() {
  // XDG says a relative XDG_CACHE_HOME is invalid and must be ignored.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
    return fs::path(xdg) / "inkwall";
  // Also reached when XDG_CACHE_HOME is set but empty or relative.
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "inkwall";
  return std::nullopt;
}

}  // namespace

std::optional<fs::path> CacheFolder::Resolve() {
  auto folder = Locate();
  if (!folder) return std::nullopt;
  std::error_code error;
  fs::create_directories(*folder, error);
  if (error || !fs::is_directory(*folder, error)) return std::nullopt;
  return folder;
}

std::optional<std::string> CacheFolder::Read(const fs::path& file) {
  Result<std::string> contents = ReadFile(file);
  if (!contents) return std::nullopt;
  return std::move(*contents);
}

bool CacheFolder::Write(const fs::path& file, std::string_view contents) {
  // One temporary name a process: two games starting at once never write the same file.
  const fs::path temporary = file.string() + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    // Closing flushes what is still buffered, so an error such as a full disk may show only now;
    // the stream is therefore tested after it.
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      return false;
    }
  }
  std::error_code error;
  // The temporary file lies beside the target, hence on the same file system, where a rename can
  // replace the old file in one step.
  fs::rename(temporary, file, error);
  if (!error) return true;
  fs::remove(temporary, error);
  return false;
}

}  // namespace engine
