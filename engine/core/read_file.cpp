#include "engine/core/read_file.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace engine {
namespace {

Failure SystemFailure() { return Failure{std::generic_category().message(errno)}; }

std::string_view KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "it is a folder";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
  if (S_ISFIFO(mode)) return "it is a pipe";
  return "it is not a plain file";
}

class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

Result<std::string> ReadFile(const std::filesystem::path& file) {
  // stdio rather than a stream: ferror tells a failed read apart from the end of the file, and
  // a folder opens but fails its first read with EISDIR.
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return SystemFailure();
  std::string bytes;
  char chunk[1 << 14];
  while (const size_t read = std::fread(chunk, 1, sizeof chunk, in.get())) bytes.append(chunk, read);
  if (std::ferror(in.get())) return SystemFailure();
  return bytes;
}

Result<std::string> ReadPlainFile(const std::filesystem::path& file, size_t largest) {
  // Opened without waiting: opening a pipe that nobody writes to would wait for a writer.
  const OpenFile in(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (in.fd() < 0) return SystemFailure();
  struct stat status {};
  if (::fstat(in.fd(), &status) != 0) return SystemFailure();
  if (!S_ISREG(status.st_mode)) return Failure{std::string(KindOf(status.st_mode))};
  const auto tooLarge = [largest] { return Failure{fmt::format("it is larger than {} bytes", largest)}; };
  if (static_cast<unsigned long long>(status.st_size) > largest) return tooLarge();
  // The size can change under the reader (a file still being written): the bound holds on
  // what is read, not on what was seen.
  std::string bytes;
  char chunk[1 << 14];
  for (;;) {
    const ssize_t read = ::read(in.fd(), chunk, sizeof chunk);
    if (read < 0 && errno == EINTR) continue;
    if (read < 0) return SystemFailure();
    if (read == 0) break;
    if (bytes.size() + static_cast<size_t>(read) > largest) return tooLarge();
    bytes.append(chunk, static_cast<size_t>(read));
  }
  return bytes;
}

}  // namespace engine
