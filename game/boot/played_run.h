// The game as the program plays it when no subcommand is given: in a window, or headless
// for tests and bug reports; without a window and with nothing asked for, the demo tour.
#pragma once

#include "engine/app/frame_stats.h"
#include "game/boot/subcommand.h"

namespace inkwall {

// Checks every option against the content before anything of the player's (the trace, the
// data folder, its store and event log, the previews) is opened, then opens the window and
// its devices, starts the run and plays it; returns the exit status. `programStart` is when
// the program started, for --frame-stats. In the browser it returns once the frames are
// handed to the page.
int Play(const ProgramOptions& options, engine::FrameStats::Clock::time_point programStart);

}  // namespace inkwall
