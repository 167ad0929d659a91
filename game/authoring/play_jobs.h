// Many headless plays at once: each play in a child process of its own (a run keeps
// process-wide state), as many children as there are cores, the outcomes back in order.
#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "game/boot/level_run.h"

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

}  // namespace inkwall
