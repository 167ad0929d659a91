// The glue to the ad-mediation service: it starts the service, keeps an interstitial and a
// rewarded video loaded (retrying failed loads after 2, 4, 8... s), pauses the game while
// one is up, hands the rewarded result to its requester and shows the banner.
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
  // The ad account's settings, fixed per build (the program fills them from its settings
  // file before the component starts).
  std::string MAX_SdkKey;
  std::string MAX_BannerAdUnitId;
  std::string MAX_InterstitialAdUnitId;
  std::string MAX_RewardedAdUnitId;

  // Set when start-up begins; the interstitial show and the banner do nothing before.
  bool MAX_Initialized = false;
  // Whether the game last showed (true) or hid (false) the banner.
  bool MAX_isBannerShowing = false;
  // Consecutive failed loads of each full-screen format.
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  // The receiver of the pending rewarded result; empty when none is pending.
  std::function<void(bool)> RewardedAdCallback;

  void Start() override;

  // Waits `seconds` of game time (0: the next frame), then MAX_ShowInterstitial.
  void ShowInterstitialDelay(float seconds, std::function<void()> callback);
  // Shows the interstitial when one is ready, pausing the game (time scale 0) until it
  // closes or fails, and calls `callback` at once; otherwise starts a load.
  void MAX_ShowInterstitial(std::function<void()> callback);
  void MAX_LoadInterstitial();

  // Keeps `callback` as the one pending receiver (a pending one is dropped uncalled) and
  // shows the rewarded video: true once it has paid, false at once when none can be shown,
  // no call when the player closes it early.
  void ShowRewardedAd(std::function<void(bool)> callback);
  void MAX_ShowRewardedAd();
  void LoadRewardedAd();

  // Waits `seconds` of game time, then shows the banner.
  void ShowBannerDelay(float seconds);
  void MAX_ShowBanner();
  // Hides the banner when shown, shows it when hidden.
  void ToggleBannerVisibility();
  void MAX_ToggleBannerVisibility();

  // Reports a paid impression of any format as the analytics event "ad_impression".
  static void OnAdRevenuePaidEvent(const std::string& adUnitId, const engine::AdInfo& info);

  // Every line of the ad glue goes to the log behind 31 hyphens.
  static void DebugLog(std::string_view text);

 private:
  void InitializeAppLovin();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeBannerAds();
  engine::Routine IE_ShowInterstitialDelay(float seconds, std::function<void()> callback);
  engine::Routine IE_ShowBannerDelay(float seconds);
  void SetTimeScale(float scale);
  // Answers the pending rewarded request and forgets it.
  void AnswerRewarded(bool earned);
};

}  // namespace inkwall
