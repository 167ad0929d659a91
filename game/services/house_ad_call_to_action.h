// Carried by a house advert's card: the part of the game the card advertises, which taking
// its call to action opens.
#pragma once

#include "engine/core/component.h"
#include "game/core/game_feature.h"

namespace inkwall {

class HouseAdCallToAction : public engine::Component {
 public:
  GameFeature opens = GameFeature::None;
};

}  // namespace inkwall
