// `inkwall solve`: a winning stroke found for a level and written as its hint
// (level_solver.h).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "engine/app/number_options.h"
#include "engine/core/log.h"
#include "game/authoring/authoring_subcommands.h"
#include "game/authoring/level_solver.h"
#include "game/authoring/play_jobs.h"

namespace inkwall {
namespace {

// The parsed options land straight in def_, levelOrFile_ and dryRun_, which the parser holds by
// reference, so the tool must outlive the parse that comes before Run.
class SolveTool final : public Subcommand {
 public:
  SolveTool()
      : Subcommand("solve",
                   "Find a winning stroke for a level by playing many, and write the best as its hint") {}

  void AddOptions(CLI::App& command) override {
    command.add_option("LEVEL_OR_FILE", levelOrFile_, "A level index, or a level file")->required();
    AddJobsOption(command, def_.workers);
    command.add_option("--more-seeds", def_.moreSeeds, "Seeds after --seed the best stroke must also win")
        ->capture_default_str()
        ->transform(engine::DecimalInRange("number of seeds", 0, kMostMoreSeeds));
    command.add_flag("--dry-run", dryRun_, "Report what wins, write nothing");
    // Takes one comma-separated list, such as dome,arc, and checks each name against
    // StrokeFamilies(). Left out, the list stays empty, which the solver reads as every family.
    command.add_option("--families", def_.families, "Only strokes of these families")
        ->delimiter(',')
        ->check(CLI::IsMember(StrokeFamilies()));
  }

  int Run(const ProgramOptions& options) override {
    engine::Log::SetStderr(false);
    // The seed is the engine's own option, so it is copied in here rather than bound in
    // AddOptions; --more-seeds counts on from it.
    def_.seed = options.engine.seed;
    // The loaded content is a temporary that lives until SolveCommand returns, whose 0 or 1
    // becomes this command's result.
    return SolveCommand(*LoadGameContent(ContentFolderOf(options.play)), levelOrFile_, def_, dryRun_, stdout);
  }

 private:
  std::string levelOrFile_;
  SolveDef def_;
  bool dryRun_ = false;
};

}  // namespace

std::unique_ptr<Subcommand> SolveSubcommand() { return std::make_unique<SolveTool>(); }

}  // namespace inkwall
