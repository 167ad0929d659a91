// Many headless plays at once: each play in a child process of its own (a run keeps
// process-wide state), as many children as there are cores, the outcomes back in order.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/authoring/level_run.h"

namespace CLI {
class App;
}  // namespace CLI

namespace engine {
class TraceFile;
}  // namespace engine

namespace inkwall {

struct PlayJob {
  LevelToPlay level;
  uint32_t seed = 1;
  StrokeChoice choose;
  // What the play is, for the trace's "check" and "check_result" records.
  nlohmann::json what = nlohmann::json::object();
};

// `workers` 0: one a usable core. With a trace, every play's records are copied into it
// in the order of the jobs. Throws engine::ForkedJobError when a play failed.
std::vector<PlayOutcome> PlayAll(const GameContent& content, const std::vector<PlayJob>& jobs, int workers,
                                 engine::TraceFile* trace = nullptr);

// The most plays at once a tool may be asked for (each is a process of its own).
inline constexpr int kMostJobs = 256;

// The --jobs option of a tool that plays many levels at once, bound to `workers` (left 0,
// one a usable core).
void AddJobsOption(CLI::App& command, int& workers);

}  // namespace inkwall
