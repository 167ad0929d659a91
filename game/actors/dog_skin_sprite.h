// A dog outside the levels (the home screen's) wearing the chosen skin: each time it is
// shown, its sprite becomes the picture of the stored skin's look.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace inkwall {

class DogSkinSprite : public engine::Component {
 public:
  // Entry k is the picture of look k, as the level's dog has them.
  std::vector<std::string> looks;

  void OnEnable() override;
};

}  // namespace inkwall
