#include "engine/store/data_folder_lock.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "engine/core/parse_decimal.h"
#include "engine/store/data_folder.h"

namespace engine {
namespace {

std::string SystemReason(int error) { return std::system_category().message(error); }

// The process the holder wrote into the file, when it has written it yet.
std::string Holder(int fd) {
  char text[32] = {};
  const ssize_t read = ::pread(fd, text, sizeof text - 1, 0);
  std::string_view written(text, read > 0 ? static_cast<size_t>(read) : 0);
  while (!written.empty() && (written.back() == '\n' || written.back() == '\0')) written.remove_suffix(1);
  const auto pid = ParseDecimal<long>(written);
  return pid ? fmt::format(" (process {})", *pid) : "";
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd_ < 0)
    throw DataFolderError(file.string(), "cannot make the data folder's lock: " + SystemReason(errno));
  // flock, not fcntl: a lock of this open file alone, which a second open in the same process
  // does not share.
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    const std::string holder = error == EWOULDBLOCK ? Holder(fd_) : "";
    ::close(fd_);
    if (error == EWOULDBLOCK)
      throw DataFolderError(folder.string(),
                            fmt::format("is in use by another copy of the game{}: close it, or "
                                        "give this one another --data-dir",
                                        holder));
    throw DataFolderError(file.string(), "cannot lock the data folder: " + SystemReason(error));
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // Only for the message a second copy shows: whether it could be written changes nothing.
  [[maybe_unused]] const bool noted = ::ftruncate(fd_, 0) == 0 && ::pwrite(fd_, pid.data(), pid.size(), 0) ==
                                                                      static_cast<ssize_t>(pid.size());
}

DataFolderLock::~DataFolderLock() { ::close(fd_); }

}  // namespace engine
