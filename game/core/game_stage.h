// The stage of the level being played, held by the game manager: idle before any level,
// playing once one is built, then win or lose.
#pragma once

namespace inkwall {

enum class GameStage { idle = 0, playing = 1, win = 2, lose = 3 };

}  // namespace inkwall
