#include "run_program.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <sstream>
#include <stdexcept>
#include <utility>

namespace e2e {
namespace {

// Stops at the end of the file or at an error, so a descriptor that could not be opened gives an
// empty string.
std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  ssize_t n;
  while ((n = read(fd, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<size_t>(n));
  return text;
}

}  // namespace

// Each non-empty line must be JSON, or parse throws; use it only when the trace alone went to
// standard output.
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
  // The environment is made here, before the child exists: the test program has threads, so
  // between fork and exec nothing may allocate or take a lock (posix_spawn does neither).
  std::map<std::string, std::string> environment;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    const size_t equals = text.find('=');
    if (equals != std::string::npos) environment.emplace(text.substr(0, equals), text.substr(equals + 1));
  }
  if (display == Display::kOffscreen) {
    environment.try_emplace("SDL_VIDEODRIVER", "offscreen");
  } else if (display == Display::kX11) {
    environment.erase("SDL_VIDEODRIVER");
    environment.erase("WAYLAND_DISPLAY");
    // The renderers' measure on that display is the run's own, not the player's.
    environment["XDG_CACHE_HOME"] = (folder_.path() / "cache").string();
  } else {
    for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) environment.erase(name);
  }
  environment.try_emplace("SDL_AUDIODRIVER", "dummy");
  // The player's own settings never reach a test run: the shipped ones apply.
  environment["XDG_CONFIG_HOME"] = (folder_.path() / "config").string();
  std::vector<std::string> variables;
  for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<std::string> copies(args);
  std::vector<char*> argv{binary.data()};
  for (auto& a : copies) argv.push_back(a.data());
  argv.push_back(nullptr);

  // Output goes to files, not pipes, so that a chatty run can never fill a pipe and stall.
  const auto outPath = folder_.path() / "out", errPath = folder_.path() / "err";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&files, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, binary.c_str(), &files, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&files);
  if (failed) throw std::runtime_error("cannot start " + binary + ": " + std::strerror(failed));
  pid_ = pid;
}

StartedProgram::~StartedProgram() {
  // Waits without killing, so it blocks until the child ends, and leaves no zombie behind.
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void StartedProgram::Signal(int signal) const {
  // The test matters after Wait: kill with -1 would signal every process the user may reach.
  if (pid_ > 0) ::kill(pid_, signal);
}

ProgramRun StartedProgram::Wait() {
  const auto outPath = folder_.path() / "out", errPath = folder_.path() / "err";
  int status = 0;
  waitpid(std::exchange(pid_, -1), &status, 0);
  ProgramRun run;
  // A child killed by a signal gets the shell's form of exit code: SIGKILL, number 9, gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  const int out = open(outPath.c_str(), O_RDONLY), err = open(errPath.c_str(), O_RDONLY);
  run.out = ReadAll(out);
  run.err = ReadAll(err);
  close(out);
  close(err);
  return run;
}

}  // namespace e2e
