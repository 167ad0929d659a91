// The glue to the ad-mediation service: it starts the service, keeps an interstitial
// loaded (retrying failed loads after 2, 4, 8... s) and pauses the game while one is up.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/routine.h"
#include "engine/services/ad_mediation.h"

namespace inkwall {

class ApplovinManager : public engine::Component {
 public:
  // The ad account's settings, fixed per build.
  std::string MAX_SdkKey;
  std::string MAX_BannerAdUnitId;
  std::string MAX_InterstitialAdUnitId;
  std::string MAX_RewardedAdUnitId;

  // Set when start-up begins; showing does nothing before.
  bool MAX_Initialized = false;
  // Consecutive failed interstitial loads.
  int interstitialRetryAttempt = 0;

  void Start() override;

  // Waits `seconds` of game time (0: the next frame), then MAX_ShowInterstitial.
  void ShowInterstitialDelay(float seconds, std::function<void()> callback);
  // Shows the interstitial when one is ready, pausing the game (time scale 0) until it
  // closes or fails, and calls `callback` at once; otherwise starts a load.
  void MAX_ShowInterstitial(std::function<void()> callback);
  void MAX_LoadInterstitial();
  // Reports a paid impression of any format as the analytics event "ad_impression".
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& info);

  // Every line of the ad glue goes to the log behind 31 hyphens.
  static void DebugLog(std::string_view text);

 private:
  void InitializeAppLovin();
  void InitializeInterstitialAds();
  engine::Routine IE_ShowInterstitialDelay(float seconds, std::function<void()> callback);
  void OnInterstitialLoaded();
  void OnInterstitialLoadFailed(const std::string& error);
  void OnInterstitialDisplayFailed(const std::string& error);
  void OnInterstitialHidden();
};

}  // namespace inkwall
