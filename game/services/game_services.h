// The services of one run of the game, made from its settings and installed as the ones
// the game uses while they live: the house-ad network, the event log (with its uploader
// when a collector is set), the remote settings, and the worker thread that their
// background work runs on, with their turn in each frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/scene.h"
#include "engine/services/event_log_analytics.h"
#include "engine/services/event_uploader.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/remote_config.h"
#include "engine/services/service_pump.h"
#include "engine/services/upload_failures.h"
#include "engine/services/worker_tasks.h"
#include "game/services/service_settings.h"

namespace inkwall {

class ApplovinManager;

class GameServices {
 public:
  // Without a data folder (a run kept in memory) events only reach the trace and nothing
  // is uploaded. A headless run waits each frame for the background work it has given, so
  // that its trace is the same every time.
  GameServices(const ServiceSettings& settings, engine::Scene& scene, const std::filesystem::path& dataFolder,
               const std::string& version, bool headless);
  // Stops the background work first, then takes the services out of use.
  ~GameServices();
  GameServices(const GameServices&) = delete;
  GameServices& operator=(const GameServices&) = delete;

  // Gives the ad glue the account's key and units; called before it starts.
  void Configure(ApplovinManager& glue) const;

 private:
  ServiceSettings settings_;
  std::unique_ptr<engine::EventLogAnalytics> analytics_;
  engine::UploadFailures failures_;
  std::unique_ptr<engine::EventUploader> uploader_;
  std::unique_ptr<engine::RemoteConfig> remote_;
  std::unique_ptr<engine::HouseAdNetwork> ads_;
  std::unique_ptr<engine::WorkerTasks> tasks_;
  engine::Handle<engine::ServicePump> pump_;
};

}  // namespace inkwall
