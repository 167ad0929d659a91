#include "engine/services/service_pump.h"

namespace engine {

ServicePump::ServicePump(Scene& scene, WorkerTasks* tasks, HouseAdNetwork* network)
    : scene_(scene), tasks_(tasks), network_(network) {
  scene_.AddSystem(*this);
}

ServicePump::~ServicePump() { scene_.RemoveSystem(*this); }

void ServicePump::AfterRoutines(float) {
  if (tasks_) tasks_->DrainMainThread();
  if (network_) network_->Advance(scene_.time.unscaledDeltaTime);
}

}  // namespace engine
