// `inkwall check-levels`: every level (or the one of --level or --level-file) proved by its
// hint and against the trivial strokes, with the list's tables (level_check.h).
#include <CLI/CLI.hpp>
#include <cstdio>

#include "game/authoring/authoring_subcommands.h"
#include "game/authoring/level_check.h"
#include "game/authoring/play_jobs.h"
#include "game/boot/level_choice.h"

namespace inkwall {
namespace {

// CLI11 keeps references to the flag members bound in AddOptions and writes the parsed values
// through them, so this object has to stay alive and in place until parsing ends; Run reads the
// members only after that.
class CheckLevelsTool final : public Subcommand {
 public:
  CheckLevelsTool()
      : Subcommand(
            "check-levels",
            "Play every level headless with its hint, which must win, and with a trivial stroke, which "
            "must not") {}

  void AddOptions(CLI::App& command) override {
    command.add_flag("--verbose", verbose_, "Also print the game's log lines to standard error");
    command.add_flag("--quick", quick_,
                     "Play each hint once, not as a player meets it (every attempt, phase, a little off, "
                     "after Next and Retry)");
    AddJobsOption(command, workers_);
  }

  int Run(const ProgramOptions& options) override {
    // The content and the library built on its registry and library are locals of Run, so both
    // last until the check below has finished.
    const auto content = LoadGameContent(ContentFolderOf(options.play));
    engine::TemplateLibrary levelFiles(content->registry, content->library);
    const LevelChoice level = ChooseLevel(options.play, *content, levelFiles);
    // The designated initializers must keep the order in which LevelCheckDef declares its fields.
    // An attempt that was not given counts as 0.
    const LevelCheckDef def{.level = level.index,
                            .levelFile = level.file,
                            .seed = options.engine.seed,
                            .attempt = options.play.attempt.value_or(0),
                            .tracePath = options.engine.tracePath,
                            .verbose = verbose_,
                            .quick = quick_,
                            .workers = workers_};
    // Any nonzero result becomes 1, since some systems keep only the low eight bits of an exit
    // status and 256 would read as success.
    return CheckLevels(*content, def, stdout) == 0 ? 0 : 1;
  }

 private:
  bool verbose_ = false;
  bool quick_ = false;
  int workers_ = 0;
};

}  // namespace

std::unique_ptr<Subcommand> CheckLevelsSubcommand() { return std::make_unique<CheckLevelsTool>(); }

}  // namespace inkwall
