#include "game/services/game_services.h"

#include "engine/core/trace.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/async_tasks.h"
#include "game/services/applovin_manager.h"

namespace inkwall {

GameServices::GameServices(const ServiceSettings& settings, engine::Scene& scene,
                           const std::filesystem::path& dataFolder, const std::string& version, bool headless)
    : settings_(settings),
      remote_(std::make_unique<engine::RemoteConfig>(
          engine::RemoteConfigDef{settings.remoteSettings.url, settings.remoteSettings.timeout, dataFolder,
                                  settings.remoteSettings.maxAnswerBytes})),
      ads_(std::make_unique<engine::HouseAdNetwork>(settings.houseAds)),
      tasks_(std::make_unique<engine::WorkerTasks>(headless)) {
  engine::Object& pumping = scene.CreateObject("ServicePump");
  // The services outlive scene loads; so does their turn in the frame.
  pumping.dontDestroyOnLoad = true;
  auto& pump = pumping.AddComponent<engine::ServicePump>();
  pump.tasks = tasks_.get();
  pump.network = ads_.get();
  pump_ = pump.HandleOf<engine::ServicePump>();
  if (!dataFolder.empty()) {
    const auto& upload = settings.analytics;
    if (!upload.collectorUrl.empty())
      uploader_ = std::make_unique<engine::EventUploader>(
          dataFolder,
          engine::EventUploaderDef{upload.collectorUrl, upload.batchSize, upload.retryDelay,
                                   upload.maxRetryDelay, upload.timeout, upload.maxAnswerBytes},
          [this, tasks = tasks_.get()](const engine::UploadBatch& batch) {
            tasks->RunOnMainThread([this, batch] {
              failures_.Report(batch);
              engine::Trace::Emit("upload", {{"sent", batch.sent},
                                             {"acknowledged", batch.acknowledged},
                                             {"status", batch.status},
                                             {"error", batch.error},
                                             {"retry", batch.retryIn}});
            });
          });
    analytics_ = std::make_unique<engine::EventLogAnalytics>(dataFolder, version, [this] {
      if (uploader_) uploader_->Wake();
    });
    engine::Analytics::Use(analytics_.get());
  }
  engine::RemoteConfig::Use(remote_.get());
  engine::AsyncTasks::Use(tasks_.get());
  engine::AdMediation::Use(ads_.get());
}

GameServices::~GameServices() {
  // The uploader hands its reports to the tasks, and the tasks' work uses the remote
  // settings: each goes before what it uses.
  remote_->Cancel();
  uploader_.reset();
  // A pump that is still alive would go on using its plain pointers, so they are cleared before
  // the tasks are destroyed.
  if (engine::ServicePump* pump = pump_.get()) {
    pump->tasks = nullptr;
    pump->network = nullptr;
  }
  tasks_.reset();
  engine::AdMediation::Use(nullptr);
  engine::AsyncTasks::Use(nullptr);
  engine::RemoteConfig::Use(nullptr);
  // Mirrors the constructor, which installed analytics only when it had created one.
  if (analytics_) engine::Analytics::Use(nullptr);
}

// Has to run before the component's Start, which passes on the key and leads to the first loads by
// unit id.
void GameServices::Configure(ApplovinManager& glue) const {
  glue.MAX_SdkKey = settings_.sdkKey;
  glue.MAX_BannerAdUnitId = settings_.bannerUnitId;
  glue.MAX_InterstitialAdUnitId = settings_.interstitialUnitId;
  glue.MAX_RewardedAdUnitId = settings_.rewardedUnitId;
}

}  // namespace inkwall
