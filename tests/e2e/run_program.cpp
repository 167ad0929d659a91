#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace e2e {
namespace {

std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

}  // namespace

std::vector<nlohmann::json> ProgramRun::Trace() const {
  std::vector<nlohmann::json> records;
  std::istringstream lines(out);
  std::string line;
  while (std::getline(lines, line))
    if (!line.empty()) records.push_back(nlohmann::json::parse(line));
  return records;
}

ProgramRun RunProgram(const std::vector<std::string>& args, Display display, Build build) {
  return StartedProgram(args, display, build).Wait();
}

StartedProgram::StartedProgram(const std::vector<std::string>& args, Display display, Build build) {
  std::string binary = INKWALL_BINARY;
#ifdef INKWALL_OPTIMISED_BINARY
  if (build == Build::kOptimised && std::filesystem::exists(INKWALL_OPTIMISED_BINARY))
    binary = INKWALL_OPTIMISED_BINARY;
#endif
  // Output goes to files, not pipes, so that a chatty run can never fill a pipe and stall.
  const auto outPath = folder_.path() / "out", errPath = folder_.path() / "err";
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("fork failed");
  if (pid == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    const int in = open("/dev/null", O_RDONLY);
    dup2(in, 0);
    std::vector<char*> argv;
    argv.push_back(binary.data());
    std::vector<std::string> copies(args);
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (display == Display::kOffscreen) {
      setenv("SDL_VIDEODRIVER", "offscreen", 0);
    } else {
      for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(name);
    }
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The player's own settings never reach a test run: the shipped ones apply.
    setenv("XDG_CONFIG_HOME", (folder_.path() / "config").c_str(), 1);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  pid_ = pid;
}

StartedProgram::~StartedProgram() {
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void StartedProgram::Signal(int signal) const {
  if (pid_ > 0) ::kill(pid_, signal);
}

ProgramRun StartedProgram::Wait() {
  const auto outPath = folder_.path() / "out", errPath = folder_.path() / "err";
  int status = 0;
  waitpid(std::exchange(pid_, -1), &status, 0);
  ProgramRun run;
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const int out = open(outPath.c_str(), O_RDONLY), err = open(errPath.c_str(), O_RDONLY);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  close(out);
  close(err);
  return run;
}

}  // namespace e2e
