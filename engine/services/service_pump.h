// The services' turn in each frame of a scene, as a component on an object of its own:
// the work that background threads handed back runs, and the house-ad network's clock
// moves on in real time, since game time stands still under a full-screen advert.
#pragma once

#include "engine/core/component.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/worker_tasks.h"

namespace engine {

class ServicePump : public Component {
 public:
  // What it pumps; either may be null. The owner of the services clears both before they go.
  WorkerTasks* tasks = nullptr;
  HouseAdNetwork* network = nullptr;

  // Runs every frame, the game paused or not, before any LateUpdate.
  void Update() override;
};

}  // namespace engine
