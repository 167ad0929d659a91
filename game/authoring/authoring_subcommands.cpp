/*
 * Builds the table of authoring tools anew on each call, taking in the subcommand each factory
 * returns, in the order of the pushes.
 */
#include "game/authoring/authoring_subcommands.h"

namespace inkwall {

SubcommandTable AuthoringSubcommands() {
  SubcommandTable table;
  table.push_back(CheckLevelsSubcommand());
  table.push_back(SwarmSubcommand());
  table.push_back(SolveSubcommand());
  table.push_back(SnapshotSubcommand());
  table.push_back(GetHintSubcommand());
  table.push_back(TakeLevelSubcommand());
  table.push_back(GenerateLevelsSubcommand());
  return table;
}

}  // namespace inkwall
