// The level author's tools as subcommands of the desktop program, each declared (its name,
// its options and what runs it) in a file of its own; AuthoringSubcommands() is their table.
#pragma once

#include <memory>

#include "game/boot/subcommand.h"

namespace inkwall {

std::unique_ptr<Subcommand> CheckLevelsSubcommand();
std::unique_ptr<Subcommand> SwarmSubcommand();
std::unique_ptr<Subcommand> SolveSubcommand();
std::unique_ptr<Subcommand> SnapshotSubcommand();
std::unique_ptr<Subcommand> GetHintSubcommand();
std::unique_ptr<Subcommand> TakeLevelSubcommand();
std::unique_ptr<Subcommand> GenerateLevelsSubcommand();

// Every one of them, in the order --help lists them.
SubcommandTable AuthoringSubcommands();

}  // namespace inkwall
