// A box that hangs still while the player draws and drops once the stroke is complete.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class LevelContext;

class BoxController : public engine::Component {
 public:
  engine::Handle<LevelContext> lvController;

  void Awake() override;
};

}  // namespace inkwall
