// A no-draw zone: while the player draws, its solid box stands in the pointer's way and its
// marking shows where no line may go; once the stroke is complete it is gone for good.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class LevelContext;

class ForbidController : public engine::Component {
 public:
  engine::Handle<LevelContext> lvController;

  // Switches off the box and hides the marking, the last child first.
  void HideForbid();

  void Awake() override;
};

}  // namespace inkwall
