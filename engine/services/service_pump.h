// The services' turn in each frame of a scene, after the routines: the work that
// background threads handed back runs, and the house-ad network's clock moves on in real
// time, since game time stands still under a full-screen advert.
#pragma once

#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/worker_tasks.h"

namespace engine {

class ServicePump : public SceneSystem {
 public:
  // Either may be null. Adds itself to the scene, and removes itself when it goes.
  ServicePump(Scene& scene, WorkerTasks* tasks, HouseAdNetwork* network);
  ~ServicePump() override;
  ServicePump(const ServicePump&) = delete;
  ServicePump& operator=(const ServicePump&) = delete;

  void AfterRoutines(float deltaTime) override;

 private:
  Scene& scene_;
  WorkerTasks* tasks_;
  HouseAdNetwork* network_;
};

}  // namespace engine
