// The take-level command: the game screen with its level list filled the way the game
// manager's TakeLevel fills it, written to a file of the author's choosing. The shipped list
// does not use it: every shipped level is a level of its own.
#pragma once

#include <cstdint>
#include <filesystem>

#include "game/boot/game_content.h"

namespace inkwall {

// Writes the game screen's template, its GameManager's `levels` as TakeLevel leaves them
// (picked with `seed`), to `out`. Throws std::out_of_range when the list is too short and
// OutputFileError when `out` cannot be written.
void TakeLevelCommand(const GameContent& content, uint32_t seed, const std::filesystem::path& out);

}  // namespace inkwall
