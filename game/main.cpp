// Inkwall's program: reads the command line, then plays the game (game/boot/played_run.h) or
// runs the subcommand named, each from the table of subcommands.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <utility>
#include <vector>

#include "engine/app/standard_streams.h"
#include "engine/core/one_heap.h"
#ifndef __EMSCRIPTEN__
#include "game/authoring/authoring_subcommands.h"
#endif
#include "game/boot/events_subcommand.h"
#include "game/boot/played_run.h"

namespace {

// A player's subcommands, and on the desktop the level author's tools: a player's browser
// does not carry them.
inkwall::SubcommandTable Subcommands() {
  inkwall::SubcommandTable table;
  table.push_back(inkwall::EventsSubcommand());
#ifndef __EMSCRIPTEN__
  for (auto& tool : inkwall::AuthoringSubcommands()) table.push_back(std::move(tool));
#endif
  return table;
}

}  // namespace

int main(int argc, char** argv) {
  const auto programStart = engine::FrameStats::Clock::now();
  engine::ShareOneHeap();
  engine::GuardStandardStreams();
  // Named here, not after argv[0], so that the help reads the same wherever the program lies.
  CLI::App app{"Inkwall: draw one line to keep the dogs safe from the bees.", "inkwall"};
  app.set_version_flag("--version", "inkwall " INKWALL_VERSION);
  inkwall::ProgramOptions options;
  engine::AddEngineOptions(app, options.engine);
  inkwall::AddPlayOptions(app, options.play);
  const inkwall::SubcommandTable subcommands = Subcommands();
  std::vector<const CLI::App*> commands;
  for (const auto& subcommand : subcommands) {
    CLI::App* command = app.add_subcommand(subcommand->name(), subcommand->description());
    // The program's options work the same after the subcommand's name: check-levels --level 3.
    command->fallthrough();
    subcommand->AddOptions(*command);
    commands.push_back(command);
  }
  CLI11_PARSE(app, argc, argv);
  try {
    for (size_t i = 0; i < subcommands.size(); ++i)
      if (commands[i]->parsed()) return subcommands[i]->Run(options);
    return inkwall::Play(options, programStart);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "inkwall: %s\n", e.what());
    return 1;
  }
}
