// `inkwall swarm`: the bees of levels played with their hints, measured for whoever tunes
// the swarm (swarm_report.h).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <vector>

#include "engine/app/number_options.h"
#include "game/authoring/authoring_subcommands.h"
#include "game/authoring/swarm_report.h"
#include "game/boot/level_choice.h"

namespace inkwall {
namespace {

class SwarmTool final : public Subcommand {
 public:
  SwarmTool() : Subcommand("swarm", "Play levels with their hints and measure how the bees swarm") {}

  void AddOptions(CLI::App& command) override {
    command.add_option("LEVEL", levels_, "Level indices to measure (default: every level)")
        ->transform(engine::DecimalIndex("level index"));
  }

  // The content is loaded first because the valid range of an index depends on how many levels it
  // ships.
  int Run(const ProgramOptions& options) override {
    const auto content = LoadGameContent(ContentFolderOf(options.play));
    const int count = static_cast<int>(ShippedLevels(*content).size());
    // Every index is checked before the first level is played, so a bad one at the end of the list
    // is met before any line is printed.
    for (int index : levels_) CheckLevelIndex(index, count, "LEVEL");
    ReportSwarm(*content, levels_, options.engine.seed, stdout);
    return 0;
  }

 private:
  // Stays empty when no LEVEL is given, which ReportSwarm takes as every level.
  std::vector<int> levels_;
};

}  // namespace

std::unique_ptr<Subcommand> SwarmSubcommand() { return std::make_unique<SwarmTool>(); }

}  // namespace inkwall
