#include "game/services/ads_manager.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/services/applovin_manager.h"

namespace inkwall {

void AdsManager::Awake() { ClaimInstance(*this); }

void AdsManager::Update() { _timeInter += time().deltaTime; }

void AdsManager::OnApplicationFocus(bool focus) {
  if (!focus) return;
  const int resume = engine::Prefs::GetInt(Data::FIREBASE_REMOTE_CONFIG_RESUME);
  engine::Log::Info(std::to_string(resume));
  if (resume >= 1) ShowInterstitial(nullptr, true);
}

void AdsManager::ShowInterstitial(std::function<void()>, bool resume) {
  if (resume) {
    Glue().ShowInterstitialDelay(0, nullptr);
    return;
  }
  if (_timeInter < engine::Prefs::GetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, kDefaultInterTime)) return;
  // The interval restarts only when an advert is actually put on screen; a request that
  // finds none ready leaves it running, so that the next request tries again.
  Glue().ShowInterstitialDelay(0, [self = HandleOf<AdsManager>()] {
    if (self) self->_timeInter = 0;
  });
}

void AdsManager::ShowReward(std::function<void(bool)> callback) {
  Glue().ShowRewardedAd(std::move(callback));
}

void AdsManager::ShowBanner() { Glue().ShowBannerDelay(1); }

ApplovinManager& AdsManager::Glue() const {
  auto* glue = GetComponent<ApplovinManager>();
  if (!glue) throw std::logic_error("AdsManager on '" + object().name + "' has no ApplovinManager beside it");
  return *glue;
}

}  // namespace inkwall
