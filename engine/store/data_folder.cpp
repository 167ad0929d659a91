/*
 * Picks the folder from the override, then XDG_DATA_HOME, then HOME, creates it if needed, and
 * proves it usable by writing a small file. A failure at any step throws DataFolderError, so a
 * returned path has passed them all.
 */
#include "engine/store/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// A variable set to nothing counts as unset, so the search moves on to the next choice.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

[[noreturn]] void Fail(const fs::path& folder, const std::string& reason) {
  throw DataFolderError(folder.string(), "cannot be used as the data folder: " + reason);
}

fs::path Locate(const std::optional<fs::path>& override) {
  if (override) return *override;
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  if (auto xdg = Environment("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute()) {
    return fs::path(*xdg) / "inkwall";
  }
  if (auto home = Environment("HOME")) return fs::path(*home) / ".local" / "share" / "inkwall";
  throw DataFolderError("",
                        "cannot find a data folder: neither XDG_DATA_HOME nor HOME is set (use --data-dir)");
}

// Permission bits alone do not tell (read-only mounts, root), so try writing a file.
void CheckWritable(const fs::path& folder) {
  // The process id keeps two programs starting at once from colliding on the same probe.
  const fs::path probe = folder / fmt::format(".write-check-{}", ::getpid());
  // O_EXCL makes the open fail on an existing name, so the check never truncates or removes a file
  // it did not create.
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) Fail(folder, std::system_category().message(errno));
  const bool written = ::write(fd, "x", 1) == 1;
  // Saved at once, because close and unlink may overwrite errno before the message is made.
  const int writeError = errno;
  ::close(fd);
  ::unlink(probe.c_str());
  if (!written) Fail(folder, std::system_category().message(writeError));
}

}  // namespace

fs::path DataFolder::Resolve(const std::optional<fs::path>& override) {
  const fs::path folder = Locate(override);
  std::error_code error;
  // A folder that already exists is no error here.
  fs::create_directories(folder, error);
  if (error) Fail(folder, error.message());
  if (!fs::is_directory(folder, error)) Fail(folder, "it is not a folder");
  CheckWritable(folder);
  return folder;
}

}  // namespace engine
