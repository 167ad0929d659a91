// Runs the inkwall program as a player or a CI job would, and reads what it printed:
// the whole-game tests drive it through options and scripted input and read its trace.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace e2e {

struct ProgramRun {
  int exitCode = -1;
  std::string out;
  std::string err;
  // The trace, when the run wrote it to standard output: one record a line.
  std::vector<nlohmann::json> Trace() const;
};

// What the program finds to open a window on: SDL's offscreen driver, asked for by name,
// the X server that DISPLAY names (VirtualDisplay starts one), or nothing at all, as on a
// server.
enum class Display { kOffscreen, kX11, kNone };

// Which build of the program runs: the one under test (with its sanitizers), or, for the
// tests that play every shipped level many times over, the optimised one when the build
// names it (dev.sh test does), else the one under test.
enum class Build { kTested, kOptimised };

// Runs the program with these arguments (no shell: each is passed as it is).
ProgramRun RunProgram(const std::vector<std::string>& args, Display display = Display::kOffscreen,
                      Build build = Build::kTested);

// The same, started and waited for apart, so that several can run at once.
class StartedProgram {
 public:
  explicit StartedProgram(const std::vector<std::string>& args, Display display = Display::kOffscreen,
                          Build build = Build::kTested);
  ~StartedProgram();
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;
  // Waits for it to end; once only.
  ProgramRun Wait();
  // Sends it a signal (SIGKILL, as a phone's system does to a game in the background).
  void Signal(int signal) const;

 private:
  test_support::TempFolder folder_;  // its output
  int pid_ = -1;
};

using test_support::TempFolder;

}  // namespace e2e
