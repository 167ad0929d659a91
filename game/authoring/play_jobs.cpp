/*
 * Each job is played in a forked child, which hands its outcome back as JSON text; the parent
 * parses the texts in job order into the returned outcomes. With a trace, each child writes its
 * records to a part file numbered by its job, and the parent then appends the parts in job order,
 * so the trace does not depend on which play ends first. The parts' folder lasts as long as the
 * call.
 */
#include "game/authoring/play_jobs.h"

#include <stdlib.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <string>

#include "engine/app/forked_jobs.h"
#include "engine/app/number_options.h"
#include "engine/app/trace_file.h"
#include "engine/core/read_file.h"

namespace inkwall {
namespace {

nlohmann::json ToJson(const PlayOutcome& outcome) {
  return {{"stage", static_cast<int>(outcome.stage)},
          {"decidedAt", outcome.decidedAt},
          {"stars", outcome.stars},
          {"inkLeft", outcome.inkLeft},
          {"drawn", outcome.drawn},
          {"reached", outcome.reached}};
}

// Reads the keys ToJson writes, so a field added to one must be added to the other: at() throws on
// a missing key.
PlayOutcome FromJson(const nlohmann::json& json) {
  PlayOutcome outcome;
  outcome.stage = static_cast<GameStage>(json.at("stage").get<int>());
  outcome.decidedAt = json.at("decidedAt").get<double>();
  outcome.stars = json.at("stars").get<int>();
  outcome.inkLeft = json.at("inkLeft").get<float>();
  outcome.drawn = json.at("drawn").get<bool>();
  outcome.reached = json.at("reached").get<bool>();
  return outcome;
}

// A folder of its own for the plays' parts of the trace, gone with this.
class PartsFolder {
 public:
  PartsFolder() {
    // mkdtemp overwrites the six X's in place, so pattern holds the folder's real name afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "inkwall-plays-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the trace's parts");
    path_ = pattern;
  }
  ~PartsFolder() {
    // Taking an error code keeps remove_all from throwing out of a destructor on a file system
    // error.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  std::filesystem::path Part(size_t job) const { return path_ / ("play_" + std::to_string(job) + ".jsonl"); }

 private:
  std::filesystem::path path_;
};

}  // namespace

std::vector<PlayOutcome> PlayAll(const GameContent& content, const std::vector<PlayJob>& jobs, int workers,
                                 engine::TraceFile* trace) {
  std::optional<PartsFolder> parts;
  if (trace) parts.emplace();
  const auto texts =
      engine::RunForked(jobs.size(), workers > 0 ? workers : engine::UsableCores(), [&](size_t i) {
        const PlayJob& job = jobs[i];
        if (!parts) return ToJson(PlayHeadless(content, job.level, job.seed, job.choose)).dump();
        trace->Leave();
        // The part is a local, so it is destroyed before the child's text is returned, after the
        // play has used it.
        engine::TraceFile part(parts->Part(i).string());
        return ToJson(PlayHeadless(content, job.level, job.seed, job.choose, part, job.what)).dump();
      });
  std::vector<PlayOutcome> outcomes;
  outcomes.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    outcomes.push_back(FromJson(nlohmann::json::parse(texts[i])));
    if (trace) {
      auto lines = engine::ReadFile(parts->Part(i));
      if (lines) trace->Append(*lines);
    }
  }
  return outcomes;
}

void AddJobsOption(CLI::App& command, int& workers) {
  command.add_option("--jobs", workers, "Plays at once, each in a process of its own (default: one a core)")
      ->transform(engine::DecimalInRange("number of plays at once", 1, kMostJobs));
}

}  // namespace inkwall
