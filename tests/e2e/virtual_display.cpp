/*
 * Runs a private Xvfb process for as long as the object lives and points DISPLAY at it. The
 * constructor finds the program on PATH, spawns it and learns its display number through a pipe;
 * each early return leaves a reason and no process held. DISPLAY is changed last, so the
 * destructor restores it only when a process is held.
 */
#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <utility>
#include <vector>

namespace e2e {
namespace {

std::string FindOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

}  // namespace

VirtualDisplay::VirtualDisplay() {
  const std::string server = FindOnPath("Xvfb");
  if (server.empty()) {
    reason_ = "Xvfb is not installed";
    return;
  }
  int ready[2];
  if (pipe(ready) != 0) {
    reason_ = "no pipe for Xvfb";
    return;
  }
  // Xvfb picks a free display itself and writes its number to the pipe once it listens.
  std::vector<std::string> args = {server, "-displayfd",   "3",         "-screen",
                                   "0",    "1080x1920x24", "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&files, ready[1], 3);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, server.c_str(), &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  // With the parent's copy closed, an Xvfb that exits early ends the pipe, and the read below
  // stops at once instead of waiting out the timeout.
  close(ready[1]);
  if (failed) {
    close(ready[0]);
    reason_ = "Xvfb would not start";
    return;
  }
  pid_ = pid;
  std::string number;
  // The ten seconds are allowed for each byte, not for the whole number; the bytes 9, 9 and
  // newline make DISPLAY ":99".
  pollfd waiting{ready[0], POLLIN, 0};
  char c = 0;
  while (poll(&waiting, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
  close(ready[0]);
  if (number.empty()) {
    reason_ = "Xvfb gave no display";
    kill(pid_, SIGTERM);
    // Resetting pid_ makes available() false and keeps the destructor from signalling a process
    // already reaped.
    waitpid(std::exchange(pid_, -1), nullptr, 0);
    return;
  }
  // displayBefore_ stays empty when DISPLAY was unset, so the destructor unsets it again.
  if (const char* before = std::getenv("DISPLAY")) displayBefore_ = before;
  setenv("DISPLAY", (":" + number).c_str(), 1);
}

VirtualDisplay::~VirtualDisplay() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
  if (displayBefore_)
    setenv("DISPLAY", displayBefore_->c_str(), 1);
  else
    unsetenv("DISPLAY");
}

}  // namespace e2e
