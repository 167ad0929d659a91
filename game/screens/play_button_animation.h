// The home screen's Play button breathing: it swells and flashes white, greys as it
// shrinks, and its first child (the label) shakes at each turn. The cycle starts once, the
// first time the button is active, and ends for good the first time it is hidden.
#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace inkwall {

class PlayButtonAnimation : public engine::Component {
 public:
  void Start() override;

 private:
  engine::Routine Cycle();
};

}  // namespace inkwall
