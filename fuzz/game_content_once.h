// The shipped content, loaded once for a whole fuzzing run: what the fuzzed templates are
// loaded over, as a level file is loaded over the game's content.
#pragma once

#include "engine/core/log.h"
#include "game/boot/game_content.h"

namespace fuzz {

inline const inkwall::GameContent& GameContentOnce() {
  static const auto content = [] {
    // Refusals are the expected outcome; the log would only slow the run down.
    engine::Log::SetStderr(false);
    return inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
  }();
  return *content;
}

}  // namespace fuzz
