/*
 * Runs numbered jobs in forked children and gathers their texts over one pipe per child. Each
 * child draws job numbers from a shared atomic counter and writes a RecordHead followed by the
 * job's text. The parent polls the pipes, cuts the byte streams back into records and files them
 * by job number. End of file on a pipe tells the parent that a child is done, and it then reaps
 * that child. Job failures are raised only after every pipe has closed, so the job named does not
 * depend on which child was quickest.
 */
#include "engine/app/forked_jobs.h"

#include <fmt/format.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <new>
#include <optional>

namespace engine {
namespace {

// What a child sends back for each job: its number, whether it succeeded, and the text
// (the result, or the failure's message).
struct RecordHead {
  uint64_t job;
  uint64_t ok;
  // Bytes of text that follow the head; 0 for an empty text, which still counts as a record.
  uint64_t size;
};

bool WriteAll(int fd, const void* data, size_t size) {
  const char* at = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, at, size);
    if (n < 0 && errno == EINTR) continue;
    // A pipe may take only part of the data, so the loop goes on from what was written.
    if (n <= 0) return false;
    at += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

[[noreturn]] void WorkInChild(int out, std::atomic<uint64_t>& next, size_t count,
                              const std::function<std::string(size_t)>& job) {
  for (;;) {
    // fetch_add gives each number to one child only. With 3 jobs and 2 children, the draws 0, 1
    // and 2 are jobs, and the draws 3 and 4 each end a child's loop.
    const uint64_t index = next.fetch_add(1);
    if (index >= count) break;
    RecordHead head{index, 1, 0};
    std::string text;
    try {
      text = job(index);
    } catch (const std::exception& e) {
      head.ok = 0;
      text = e.what();
    } catch (...) {
      head.ok = 0;
      text = "an exception that is no std::exception";
    }
    head.size = text.size();
    if (!WriteAll(out, &head, sizeof head) || !WriteAll(out, text.data(), text.size())) break;
  }
  // _exit skips the exit handlers and static destructors copied from the parent, and with them the
  // usual flush of stdio, so that is done by hand.
  std::fflush(nullptr);
  _exit(0);
}

std::string HowItEnded(int status) {
  if (WIFSIGNALED(status))
    return fmt::format("was killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
  return fmt::format("exited with status {}", WEXITSTATUS(status));
}

struct Child {
  pid_t pid = -1;
  int fd = -1;
  // Bytes read from the pipe that do not yet make up a whole record.
  std::string pending;
};

}  // namespace

int UsableCores() {
  cpu_set_t set;
  // The affinity mask can hold fewer cores than are online, so the online count is only the
  // fallback.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1L, sysconf(_SC_NPROCESSORS_ONLN));
}

std::vector<std::string> RunForked(size_t count, int workers, const std::function<std::string(size_t)>& job) {
  std::vector<std::string> texts(count);
  if (count == 0) return texts;
  // A child beyond the number of jobs would find nothing to take: 8 workers for 3 jobs become 3,
  // and 0 or fewer become 1.
  workers = static_cast<int>(std::clamp<size_t>(static_cast<size_t>(std::max(workers, 1)), 1, count));

  // The counter the children take jobs from lives in memory they all share.
  void* shared =
      mmap(nullptr, sizeof(std::atomic<uint64_t>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED)
    throw ForkedJobError(fmt::format("cannot share memory: {}", std::strerror(errno)));
  auto* next = new (shared) std::atomic<uint64_t>(0);

  // Whatever this process has buffered is written once, not once by every child.
  std::fflush(nullptr);
  std::vector<Child> children;
  std::string startFailure;
  for (int i = 0; i < workers; ++i) {
    int fds[2];
    if (pipe(fds) != 0) {
      // Not fatal by itself: the children already started may still finish every job, and this
      // text is used only if one is left undone.
      startFailure = fmt::format("cannot make a pipe: {}", std::strerror(errno));
      break;
    }
    const pid_t pid = fork();
    if (pid < 0) {
      startFailure = fmt::format("cannot fork: {}", std::strerror(errno));
      close(fds[0]);
      close(fds[1]);
      break;
    }
    if (pid == 0) {
      close(fds[0]);
      for (const Child& earlier : children) close(earlier.fd);
      WorkInChild(fds[1], *next, count, job);
    }
    // The parent must drop its copy of the write end before the next fork. While any process holds
    // one, reading never reaches end of file and the loop below would not finish.
    close(fds[1]);
    children.push_back({pid, fds[0], {}});
  }

  std::vector<std::optional<std::string>> failures(count);
  std::vector<bool> done(count, false);
  std::vector<std::string> abnormalEnds;
  size_t open = children.size();
  while (open > 0) {
    std::vector<pollfd> polled;
    std::vector<Child*> polledChildren;
    for (Child& child : children)
      if (child.fd >= 0) {
        polled.push_back({child.fd, POLLIN, 0});
        polledChildren.push_back(&child);
      }
    if (poll(polled.data(), polled.size(), -1) < 0) {
      if (errno == EINTR) continue;
      throw ForkedJobError(fmt::format("cannot wait for the children: {}", std::strerror(errno)));
    }
    for (size_t k = 0; k < polled.size(); ++k) {
      // A hang-up counts as readable too: the read then returns what is left, or 0, which leads to
      // the close below.
      if (!(polled[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      Child& child = *polledChildren[k];
      char buffer[65536];
      const ssize_t n = read(child.fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n > 0) {
        child.pending.append(buffer, static_cast<size_t>(n));
        for (;;) {
          if (child.pending.size() < sizeof(RecordHead)) break;
          RecordHead head;
          std::memcpy(&head, child.pending.data(), sizeof head);
          // One read can stop inside a record or bring several. With a 24-byte head and a 10-byte
          // text, 30 pending bytes wait for 4 more.
          if (child.pending.size() < sizeof head + head.size) break;
          std::string text = child.pending.substr(sizeof head, head.size);
          child.pending.erase(0, sizeof head + head.size);
          if (head.job >= count) continue;
          done[head.job] = true;
          if (head.ok)
            texts[head.job] = std::move(text);
          else
            failures[head.job] = std::move(text);
        }
        continue;
      }
      close(child.fd);
      child.fd = -1;
      --open;
      int status = 0;
      while (waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
      }
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        abnormalEnds.push_back(fmt::format("a child process {}", HowItEnded(status)));
    }
  }
  munmap(shared, sizeof(std::atomic<uint64_t>));

  // A job that threw is reported ahead of one that was never finished, even when the unfinished
  // one has the lower number.
  for (size_t i = 0; i < count; ++i)
    if (failures[i]) throw ForkedJobError(fmt::format("job {}: {}", i, *failures[i]));
  for (size_t i = 0; i < count; ++i)
    if (!done[i]) {
      // Nothing records which child took a lost job, so the first abnormal end stands as the
      // reason, then a failed start.
      const std::string why = !abnormalEnds.empty()   ? abnormalEnds.front()
                              : !startFailure.empty() ? startFailure
                                                      : std::string("no child took it");
      throw ForkedJobError(fmt::format("job {} was not finished: {}", i, why));
    }
  return texts;
}

}  // namespace engine
