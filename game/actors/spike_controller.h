// A spike (tagged "thorn") that hangs still while the player draws and falls once the
// stroke is complete; what it touches is hurt by its tag, not by this component.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class LevelContext;

class SpikeController : public engine::Component {
 public:
  engine::Handle<LevelContext> lvController;

  void Awake() override;
};

}  // namespace inkwall
