// `inkwall snapshot`: the picture of a level at a moment of its play, written in the data
// folder (level_snapshot.h).
#include <CLI/CLI.hpp>

#include "engine/app/number_options.h"
#include "game/authoring/authoring_subcommands.h"
#include "game/authoring/level_run.h"
#include "game/authoring/level_snapshot.h"
#include "game/boot/level_choice.h"

namespace inkwall {
namespace {

class SnapshotTool final : public Subcommand {
 public:
  SnapshotTool()
      : Subcommand("snapshot",
                   "Write the 720 x 1280 view of a level as RenderOutput/R_1.png in the data folder") {}

  void AddOptions(CLI::App& command) override {
    // A level is decided (or given up) well before kLongestPlay.
    command.add_option("--time", def_.at, "Seconds of play before the picture")
        ->capture_default_str()
        ->check(engine::MomentInSeconds(kLongestPlay));
    command.add_flag("--show-hint", def_.showHint, "Show the level's hint, as a rewarded video does");
    command.add_flag("--draw-hint", def_.drawHint, "Draw the level's hint as the stroke");
  }

  int Run(const ProgramOptions& options) override {
    const auto content = LoadGameContent(ContentFolderOf(options.play));
    engine::TemplateLibrary levelFiles(content->registry, content->library);
    const LevelChoice level = ChooseLevel(options.play, *content, levelFiles);
    SnapshotDef def = def_;
    def.level = level.index;
    def.levelFile = level.file;
    SnapshotCommand(*content, options.engine, def);
    return 0;
  }

 private:
  SnapshotDef def_;
};

}  // namespace

std::unique_ptr<Subcommand> SnapshotSubcommand() { return std::make_unique<SnapshotTool>(); }

}  // namespace inkwall
