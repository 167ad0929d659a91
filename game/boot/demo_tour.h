// The headless demo: a short run through the screens as a player would take it, loading,
// home, Play, level 1 played with its hint, the result card, Next and level 2 started,
// with a screenshot of each screen written into the data folder.
#pragma once

#include <cstdio>

#include "engine/app/engine_options.h"
#include "game/boot/game_content.h"
#include "game/services/service_settings.h"

namespace inkwall {

// Prints a line for each screenshot and one for the outcome of level 1; returns 0 when
// every step was reached, 1 when one was not (that step is named).
int RunDemoTour(const GameContent& content, const engine::EngineOptions& options,
                const ServiceSettings* services, std::FILE* out);

}  // namespace inkwall
