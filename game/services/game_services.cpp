#include "game/services/game_services.h"

#include "engine/services/ad_mediation.h"
#include "engine/services/async_tasks.h"
#include "game/services/applovin_manager.h"

namespace inkwall {

GameServices::GameServices(const ServiceSettings& settings, engine::Scene& scene)
    : settings_(settings),
      tasks_(std::make_unique<engine::WorkerTasks>()),
      ads_(std::make_unique<engine::HouseAdNetwork>(settings.houseAds)),
      pump_(std::make_unique<engine::ServicePump>(scene, tasks_.get(), ads_.get())) {
  engine::AsyncTasks::Use(tasks_.get());
  engine::AdMediation::Use(ads_.get());
}

GameServices::~GameServices() {
  engine::AdMediation::Use(nullptr);
  engine::AsyncTasks::Use(nullptr);
}

void GameServices::Configure(ApplovinManager& glue) const {
  glue.MAX_SdkKey = settings_.sdkKey;
  glue.MAX_BannerAdUnitId = settings_.bannerUnitId;
  glue.MAX_InterstitialAdUnitId = settings_.interstitialUnitId;
  glue.MAX_RewardedAdUnitId = settings_.rewardedUnitId;
}

}  // namespace inkwall
