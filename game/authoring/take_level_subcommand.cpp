// `inkwall take-level`: the game screen with its list filled by the game manager's
// TakeLevel, written to a file of the author's choosing (take_level.h).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>

#include "game/authoring/authoring_subcommands.h"
#include "game/authoring/take_level.h"

namespace inkwall {
namespace {

class TakeLevelTool final : public Subcommand {
 public:
  TakeLevelTool()
      : Subcommand(
            "take-level",
            "Write the game screen with level indices 100 to 298 filled with copies of levels 10 to 99") {}

  void AddOptions(CLI::App& command) override {
    command.add_option("--out", out_, "The file to write (the shipped screen is never changed)")->required();
  }

  int Run(const ProgramOptions& options) override {
    TakeLevelCommand(*LoadGameContent(ContentFolderOf(options.play)), options.engine.seed, out_);
    std::printf("take-level: %s\n", out_.c_str());
    return 0;
  }

 private:
  std::string out_;
};

}  // namespace

std::unique_ptr<Subcommand> TakeLevelSubcommand() { return std::make_unique<TakeLevelTool>(); }

}  // namespace inkwall
