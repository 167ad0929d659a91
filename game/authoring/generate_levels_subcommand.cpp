// `inkwall generate-levels`: levels made from a seed and proved by the solver, written into
// the content (level_generator.h).
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/app/number_options.h"
#include "engine/app/option_error.h"
#include "game/authoring/authoring_subcommands.h"
#include "game/authoring/level_generator.h"
#include "game/authoring/play_jobs.h"

namespace inkwall {
namespace {

// Parsed options land directly in def_, whose values before parsing are the defaults that
// capture_default_str shows in the help.
class GenerateLevelsTool final : public Subcommand {
 public:
  GenerateLevelsTool()
      : Subcommand("generate-levels",
                   "Make levels from a seed, each proved by the solver, and write them into the content") {}

  void AddOptions(CLI::App& command) override {
    // Each index is checked against this range on its own; how the two relate can be tested only
    // in Run, once both are known.
    const auto listIndex = engine::DecimalInRange("list index", kFirstReworked, kLastPlanned);
    command.add_option("--from", def_.first, "The first list index to make")
        ->capture_default_str()
        ->transform(listIndex);
    command.add_option("--to", def_.last, "The last list index to make")
        ->capture_default_str()
        ->transform(listIndex);
    command.add_option("--attempts", def_.attempts, "Layouts tried for each level")
        ->capture_default_str()
        ->transform(engine::DecimalInRange("number of layouts", 1, kMostAttempts));
    AddJobsOption(command, def_.workers);
    command.add_flag("--dry-run", dryRun_, "Report what would be made, write nothing");
  }

  int Run(const ProgramOptions& options) override {
    // Equal indices are accepted and ask for a single level. The test comes before the content is
    // loaded, so a reversed range fails at once.
    if (def_.last < def_.first)
      throw engine::OptionError(
          "--to",
          fmt::format("the last index to make comes at or after --from {}, got {}", def_.first, def_.last));
    const auto content = LoadGameContent(ContentFolderOf(options.play));
    // Each level made takes its index in the list, which must not be left with a gap.
    const int listed = static_cast<int>(ShippedLevels(*content).size());
    // A list of 40 levels ends at index 39, so --from 40 continues it and --from 41 is refused.
    if (def_.first > listed)
      throw engine::OptionError("--from",
                                fmt::format("the list has {} levels: a level made at index {} would "
                                            "leave a gap before it",
                                            listed, def_.first));
    // A copy takes the values that are not this tool's own number options: the seed comes from the
    // engine's options, and writing is the opposite of --dry-run. def_ keeps what was parsed.
    GenerateDef def = def_;
    def.seed = options.engine.seed;
    def.write = !dryRun_;
    // As in check-levels, any nonzero result ends the program with status 1.
    return GenerateLevels(*content, def, stdout) == 0 ? 0 : 1;
  }

 private:
  GenerateDef def_;
  bool dryRun_ = false;
};

}  // namespace

std::unique_ptr<Subcommand> GenerateLevelsSubcommand() { return std::make_unique<GenerateLevelsTool>(); }

}  // namespace inkwall
