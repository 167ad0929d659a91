/*
 * Runs handed-back work before the network's clock moves on.
 */
#include "engine/services/service_pump.h"

namespace engine {

void ServicePump::Update() {
  if (tasks) tasks->DrainMainThread();
  if (network) network->Advance(time().unscaledDeltaTime);
}

}  // namespace engine
