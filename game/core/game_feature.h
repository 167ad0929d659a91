// The parts of the game a house advert can advertise, and so open when the player takes its
// call to action.
#pragma once

namespace inkwall {

enum class GameFeature {
  None,  // the advert leads nowhere in the game: taking it only closes the advert
  LevelSelect,
  Shop,
};

}  // namespace inkwall
