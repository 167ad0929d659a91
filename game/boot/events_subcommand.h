// `inkwall events`: a player's look at the analytics events their data folder keeps, as JSON
// lines (game/services/event_listing.h prints them).
#pragma once

#include <memory>

#include "game/boot/subcommand.h"

namespace inkwall {

std::unique_ptr<Subcommand> EventsSubcommand();

}  // namespace inkwall
