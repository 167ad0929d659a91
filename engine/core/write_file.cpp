#include "engine/core/write_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace engine {
namespace {

Failure SystemFailure(int error) { return Failure{std::generic_category().message(error)}; }

// Every byte written, short writes resumed; the errno of the first failure, or 0.
int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

}  // namespace

Result<size_t> WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  const std::filesystem::path beside = std::filesystem::path(file).concat(".writing");
  const int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return SystemFailure(errno);
  int error = WriteAll(fd, bytes);
  // A disk that fills up may refuse the data only when it is flushed, or when it is closed.
  if (error == 0 && ::fsync(fd) != 0) error = errno;
  if (::close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && std::rename(beside.c_str(), file.c_str()) != 0) error = errno;
  if (error != 0) {
    ::unlink(beside.c_str());
    return SystemFailure(error);
  }
  return bytes.size();
}

}  // namespace engine
