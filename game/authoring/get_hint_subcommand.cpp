// `inkwall get-hint`: every level file's hint wired to its child named Hint (hint_wiring.h).
#include <cstdio>

#include "game/authoring/authoring_subcommands.h"
#include "game/authoring/hint_wiring.h"

namespace inkwall {
namespace {

class GetHintTool final : public Subcommand {
 public:
  GetHintTool()
      : Subcommand("get-hint",
                   "Wire every level's hint to its child named Hint, writing the level files that change") {}

  void AddOptions(CLI::App&) override {}

  int Run(const ProgramOptions& options) override {
    return GetHint(ContentFolderOf(options.play), stdout) == 0 ? 0 : 1;
  }
};

}  // namespace

std::unique_ptr<Subcommand> GetHintSubcommand() { return std::make_unique<GetHintTool>(); }

}  // namespace inkwall
