/*
 * Ties the names used in content to C++ types and members: each component gets a text name, and
 * the fields and methods chained after it can be set or called by theirs. The strings are a
 * contract with whatever content and delayed calls use them, so a changed string must be changed
 * there too, which the compiler cannot notice.
 */
#include "game/services/service_components.h"

#include "game/services/ads_manager.h"
#include "game/services/applovin_manager.h"
#include "game/services/firebase_manager.h"
#include "game/services/house_ad_call_to_action.h"
#include "game/services/house_ad_presenter.h"

namespace inkwall {

void RegisterServiceComponents(engine::ComponentRegistry& registry) {
  registry.Add<AdsManager>("AdsManager").Method("ShowBanner", &AdsManager::ShowBanner);
  registry.Add<ApplovinManager>("ApplovinManager")
      .Field("MAX_SdkKey", &ApplovinManager::MAX_SdkKey)
      .Field("MAX_BannerAdUnitId", &ApplovinManager::MAX_BannerAdUnitId)
      .Field("MAX_InterstitialAdUnitId", &ApplovinManager::MAX_InterstitialAdUnitId)
      .Field("MAX_RewardedAdUnitId", &ApplovinManager::MAX_RewardedAdUnitId)
      // Failed loads are retried by these names after a delay.
      .Method("MAX_LoadInterstitial", &ApplovinManager::MAX_LoadInterstitial)
      .Method("LoadRewardedAd", &ApplovinManager::LoadRewardedAd)
      // For controls that show the banner or a video without a requester (a debug menu).
      .Method("ToggleBannerVisibility", &ApplovinManager::ToggleBannerVisibility)
      .Method("MAX_ShowRewardedAd", &ApplovinManager::MAX_ShowRewardedAd);
  registry.Add<FirebaseManager>("FirebaseManager");
  // The two click methods are registered so that controls on the card can reach them by name.
  registry.Add<HouseAdPresenter>("HouseAdPresenter")
      .Field("cards", &HouseAdPresenter::cards)
      .Field("banner", &HouseAdPresenter::banner)
      .Field("bannerTexts", &HouseAdPresenter::bannerTexts)
      .Method("CloseClick", &HouseAdPresenter::CloseClick)
      .Method("CardClick", &HouseAdPresenter::CardClick);
  // A value added to GameFeature needs its pair here too before content can name it.
  registry.AddEnum<GameFeature>(
      {{"None", GameFeature::None}, {"LevelSelect", GameFeature::LevelSelect}, {"Shop", GameFeature::Shop}});
  registry.Add<HouseAdCallToAction>("HouseAdCallToAction").Field("opens", &HouseAdCallToAction::opens);
}

}  // namespace inkwall
