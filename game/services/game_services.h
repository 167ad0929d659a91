// The services of one run of the game, made from its settings and installed as the ones
// the game uses while they live: the house-ad network and the worker thread that the
// services' background work runs on, with their turn in each frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/scene.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/service_pump.h"
#include "engine/services/worker_tasks.h"
#include "game/services/service_settings.h"

namespace inkwall {

class ApplovinManager;

class GameServices {
 public:
  GameServices(const ServiceSettings& settings, engine::Scene& scene);
  // Takes them out of use first: what the scene still holds finds the local ones.
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // Gives the ad glue the account's key and units; called before it starts.
  void Configure(ApplovinManager& glue) const;

  engine::HouseAdNetwork& ads() { return *ads_; }
  engine::WorkerTasks& tasks() { return *tasks_; }

 private:
  ServiceSettings settings_;
  std::unique_ptr<engine::WorkerTasks> tasks_;
  std::unique_ptr<engine::HouseAdNetwork> ads_;
  std::unique_ptr<engine::ServicePump> pump_;
};

}  // namespace inkwall
