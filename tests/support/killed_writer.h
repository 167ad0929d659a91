// A writer in a forked child that the test SIGKILLs mid-write: the durability tests learn
// which writes had returned before the kill and then reopen what it wrote.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>
#include <thread>
#include <vector>

namespace test_support {

// Runs `write(index)` for index 0, 1, ... in a child, each acknowledged on a pipe only once
// it has returned. After `acks` acknowledgements and a random pause of up to 3 ms, so that
// the kill lands anywhere in a following write, the child is SIGKILLed. Returns the indices
// of every write that had returned, including those still in the pipe. Whatever the writer
// opens must be opened inside `write` (after the fork), so that no state crosses into it.
inline std::vector<std::int32_t> KillWhileWriting(const std::function<void(std::int32_t)>& write, int acks,
                                                  std::mt19937& random) {
  int pipe[2];
  if (::pipe(pipe) != 0) {
    ADD_FAILURE() << "no pipe";
    return {};
  }
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipe[0]);
    try {
      for (std::int32_t index = 0;; ++index) {
        write(index);
        if (::write(pipe[1], &index, sizeof index) != sizeof index) ::_exit(2);
      }
    } catch (...) {
      ::_exit(3);
    }
  }
  ::close(pipe[1]);
  std::vector<std::int32_t> acknowledged;
  std::int32_t index = 0;
  const auto readAck = [&] { return ::read(pipe[0], &index, sizeof index) == sizeof index; };
  while (static_cast<int>(acknowledged.size()) < acks && readAck()) acknowledged.push_back(index);
  std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution(0, 3000)(random)));
  ::kill(child, SIGKILL);
  while (readAck()) acknowledged.push_back(index);
  ::close(pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer stopped on its own, status " << status;
  return acknowledged;
}

}  // namespace test_support
