/*
 * Connects the game to AppLovin's advert mediation for banners, interstitials and rewarded videos.
 * Start asks the service to initialize; its ready callback registers the listeners of each format,
 * makes the first loads and shows the banner. From then on the listeners keep the full-screen
 * formats going: a failed load is retried after a growing delay, and an advert that closes or
 * fails to display leads to the next load. Showing a full-screen advert sets the scene's time
 * scale to 0, and each way out of it has to set it back to 1. One stored callback links a rewarded
 * request to its answer.
 */
#include "game/services/applovin_manager.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/services/analytics.h"

namespace inkwall {
namespace {

using engine::AdFormat;
using engine::AdMediation;

// One "ad" trace record: the format, the unit, the network and what happened.
void TraceAd(AdFormat format, const std::string& unit, const char* action,
             nlohmann::json details = nlohmann::json::object()) {
  nlohmann::json fields = {{"format", engine::AdFormatName(format)},
                           {"unit", unit},
                           {"network", AdMediation::Current().name()},
                           {"action", action}};
  // Merged last, so a detail named like one of the four common fields would replace it.
  fields.update(details);
  engine::Trace::Emit("ad", fields);
}

// A receiver for the service, which may outlive the component: it acts only while the
// component is alive.
template <class F>
auto WhileAlive(engine::Handle<ApplovinManager> self, F act) {
  // The generic argument list lets one wrapper serve receivers of different shapes: none for the
  // ready callback, a unit for onLoaded, a unit and an error for the failures.
  return [self, act](const auto&... args) {
    if (ApplovinManager* glue = self.get()) act(*glue, args...);
  };
}

// Two to the power of the attempt. The callers raise the count first, so failures in a row wait 2,
// 4, 8 s and so on, 1024 s after the tenth, until a successful load sets the count back to 0.
float RetryDelay(int attempt) { return std::ldexp(1.0f, attempt); }

}  // namespace

void ApplovinManager::DebugLog(std::string_view text) {
  engine::Log::Info("-------------------------------" + std::string(text));
}

void ApplovinManager::Start() {
  // Set before the service has even been asked, so the tests of this flag elsewhere tell that
  // Start has run, not that the service is ready.
  MAX_Initialized = true;
  InitializeAppLovin();
}

void ApplovinManager::InitializeAppLovin() {
  AdMediation& mediation = AdMediation::Current();
  // Paid impressions of every format are reported from the start.
  for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
    engine::AdListener listener;
    listener.onRevenuePaid = &ApplovinManager::OnAdRevenuePaidEvent;
    mediation.SetListener(format, std::move(listener));
  }
  // The order inside the callback matters: each initializer registers its listener before its
  // first load, so the outcome of that load is not missed, and the banner is created before it is
  // shown.
  mediation.Initialize(MAX_SdkKey, WhileAlive(HandleOf<ApplovinManager>(), [](ApplovinManager& glue) {
                         DebugLog("AppLovin SDK is initialized.");
                         glue.InitializeInterstitialAds();
                         glue.InitializeRewardedAds();
                         glue.InitializeBannerAds();
                         glue.MAX_ShowBanner();
                       }));
}

void ApplovinManager::InitializeInterstitialAds() {
  AdMediation& mediation = AdMediation::Current();
  const auto self = HandleOf<ApplovinManager>();
  // Starts from the registered listener, not a new one, so that the onRevenuePaid set in
  // InitializeAppLovin is carried into the one registered below.
  engine::AdListener listener = mediation.listener(AdFormat::Interstitial);
  listener.onLoaded = WhileAlive(self, [](ApplovinManager& glue, const std::string& unit) {
    DebugLog("MAX Interstitial Ad loaded");
    TraceAd(AdFormat::Interstitial, unit, "loaded");
    glue.interstitialRetryAttempt = 0;
  });
  listener.onLoadFailed =
      WhileAlive(self, [](ApplovinManager& glue, const std::string& unit, const std::string& error) {
        DebugLog("MAX Interstitial failed to load with error code: " + error);
        ++glue.interstitialRetryAttempt;
        const float retry = RetryDelay(glue.interstitialRetryAttempt);
        TraceAd(AdFormat::Interstitial, unit, "load_failed", {{"error", error}, {"retry", retry}});
        // The method is named by a string here, so renaming it means changing this text too.
        glue.Invoke("MAX_LoadInterstitial", retry);
      });
  listener.onDisplayFailed =
      WhileAlive(self, [](ApplovinManager& glue, const std::string& unit, const std::string& error) {
        DebugLog("MAX Interstitial failed to display with error code: " + error);
        TraceAd(AdFormat::Interstitial, unit, "display_failed", {{"error", error}});
        // The clock was stopped before the advert was asked to show; without this a failed display
        // would leave the game standing still.
        glue.SetTimeScale(1);
        glue.MAX_LoadInterstitial();
      });
  listener.onDisplayed = [](const std::string& unit) { TraceAd(AdFormat::Interstitial, unit, "displayed"); };
  listener.onClicked = [](const std::string& unit) { TraceAd(AdFormat::Interstitial, unit, "clicked"); };
  listener.onHidden = WhileAlive(self, [](ApplovinManager& glue, const std::string& unit) {
    DebugLog("MAX Interstitial dismissed");
    TraceAd(AdFormat::Interstitial, unit, "hidden");
    // The advert has been used up, so once the game runs again the next one is loaded at once to
    // be ready for a later request.
    glue.SetTimeScale(1);
    glue.MAX_LoadInterstitial();
  });
  mediation.SetListener(AdFormat::Interstitial, std::move(listener));
  MAX_LoadInterstitial();
}

void ApplovinManager::InitializeRewardedAds() {
  AdMediation& mediation = AdMediation::Current();
  const auto self = HandleOf<ApplovinManager>();
  engine::AdListener listener = mediation.listener(AdFormat::Rewarded);
  listener.onLoaded = WhileAlive(self, [](ApplovinManager& glue, const std::string& unit) {
    DebugLog("MAX Rewarded Ad loaded");
    TraceAd(AdFormat::Rewarded, unit, "loaded");
    glue.rewardedRetryAttempt = 0;
  });
  listener.onLoadFailed =
      WhileAlive(self, [](ApplovinManager& glue, const std::string& unit, const std::string& error) {
        DebugLog("MAX Rewarded Ad failed to load with error code: " + error);
        ++glue.rewardedRetryAttempt;
        const float retry = RetryDelay(glue.rewardedRetryAttempt);
        TraceAd(AdFormat::Rewarded, unit, "load_failed", {{"error", error}, {"retry", retry}});
        glue.Invoke("LoadRewardedAd", retry);
      });
  listener.onDisplayFailed =
      WhileAlive(self, [](ApplovinManager& glue, const std::string& unit, const std::string& error) {
        DebugLog("MAX Rewarded Ad failed to display with error code: " + error);
        TraceAd(AdFormat::Rewarded, unit, "display_failed", {{"error", error}});
        glue.SetTimeScale(1);
        glue.LoadRewardedAd();
        // Answered last, when time is running again and the next video has been requested. The
        // requester gets false, as when no video was ready.
        glue.AnswerRewarded(false);
      });
  listener.onDisplayed = [](const std::string& unit) {
    DebugLog("MAX Rewarded Ad displayed");
    TraceAd(AdFormat::Rewarded, unit, "displayed");
  };
  listener.onClicked = [](const std::string& unit) {
    DebugLog("MAX Rewarded Ad clicked");
    TraceAd(AdFormat::Rewarded, unit, "clicked");
  };
  listener.onRewardReceived = WhileAlive(self, [](ApplovinManager& glue, const std::string& unit) {
    DebugLog("MAX Rewarded Ad received reward");
    TraceAd(AdFormat::Rewarded, unit, "reward");
    // The requester is answered first: what it does runs as the game resumes.
    std::function<void(bool)> requester = std::move(glue.RewardedAdCallback);
    glue.RewardedAdCallback = nullptr;
    if (requester) requester(true);
    glue.SetTimeScale(1);
  });
  // After a reward this comes as well; the time scale is then already 1, and what remains is
  // loading the next video.
  listener.onHidden = WhileAlive(self, [](ApplovinManager& glue, const std::string& unit) {
    DebugLog("MAX Rewarded Ad dismissed");
    TraceAd(AdFormat::Rewarded, unit, "hidden");
    // A video closed before it paid leaves its requester unanswered.
    glue.SetTimeScale(1);
    glue.LoadRewardedAd();
  });
  mediation.SetListener(AdFormat::Rewarded, std::move(listener));
  LoadRewardedAd();
}

void ApplovinManager::InitializeBannerAds() {
  if (!MAX_Initialized) return;
  DebugLog("MAX Initialized banner ad.");
  AdMediation& mediation = AdMediation::Current();
  engine::AdListener listener = mediation.listener(AdFormat::Banner);
  // These receivers only trace and touch no member, so they need no test that the component is
  // alive.
  listener.onLoaded = [](const std::string& unit) { TraceAd(AdFormat::Banner, unit, "loaded"); };
  // No retry is scheduled for the banner, unlike the two full-screen formats.
  listener.onLoadFailed = [](const std::string& unit, const std::string& error) {
    TraceAd(AdFormat::Banner, unit, "load_failed", {{"error", error}});
  };
  listener.onDisplayed = [](const std::string& unit) { TraceAd(AdFormat::Banner, unit, "displayed"); };
  mediation.SetListener(AdFormat::Banner, std::move(listener));
  // Creating the banner at the bottom centre is its first load.
  TraceAd(AdFormat::Banner, MAX_BannerAdUnitId, "load");
  mediation.Load(AdFormat::Banner, MAX_BannerAdUnitId);
  mediation.SetBannerExtraParameter(MAX_BannerAdUnitId, "adative_banner", "true");
  // Alpha 0 makes the background fully transparent, so the white is not seen.
  mediation.SetBannerBackgroundColor(MAX_BannerAdUnitId, engine::Color{1, 1, 1, 0});
}

void ApplovinManager::ShowInterstitialDelay(float seconds, std::function<void()> callback) {
  DebugLog("ShowInterstitialDelay");
  StartCoroutine(IE_ShowInterstitialDelay(seconds, std::move(callback)));
}

// The delay is game time and stands still while a full-screen advert has the scale at 0. Readiness
// is tested after the wait, not when the request is made.
engine::Routine ApplovinManager::IE_ShowInterstitialDelay(float seconds, std::function<void()> callback) {
  co_await engine::Wait(seconds);
  MAX_ShowInterstitial(std::move(callback));
}

void ApplovinManager::MAX_ShowInterstitial(std::function<void()> callback) {
  if (!MAX_Initialized) return;
  AdMediation& mediation = AdMediation::Current();
  if (!mediation.IsReady(AdFormat::Interstitial, MAX_InterstitialAdUnitId)) {
    DebugLog("MAX Interstitial Ad not ready");
    // Asks for an advert for a later request. The callback is dropped without a call, and that is
    // how AdsManager's interval stays expired when nothing was shown.
    MAX_LoadInterstitial();
    return;
  }
  // A full-screen advert pauses physics, routines and tweens until it goes away.
  SetTimeScale(0);
  DebugLog("MAX Interstitial Ad Showing");
  TraceAd(AdFormat::Interstitial, MAX_InterstitialAdUnitId, "show");
  mediation.Show(AdFormat::Interstitial, MAX_InterstitialAdUnitId);
  // Called as soon as the show has been requested, not when the advert appears or closes.
  // AdsManager restarts its interval here, and a display that fails later does not undo that.
  if (callback) callback();
}

void ApplovinManager::MAX_LoadInterstitial() {
  DebugLog("MAX Interstitial Ad Loading...");
  TraceAd(AdFormat::Interstitial, MAX_InterstitialAdUnitId, "load");
  AdMediation::Current().Load(AdFormat::Interstitial, MAX_InterstitialAdUnitId);
}

void ApplovinManager::ShowRewardedAd(std::function<void(bool)> callback) {
  DebugLog("ShowRewardedAd");
  // There is a single slot: a new request replaces a requester still unanswered, such as one whose
  // video was closed before it paid.
  RewardedAdCallback = std::move(callback);
  MAX_ShowRewardedAd();
}

void ApplovinManager::MAX_ShowRewardedAd() {
  AdMediation& mediation = AdMediation::Current();
  if (!mediation.IsReady(AdFormat::Rewarded, MAX_RewardedAdUnitId)) {
    DebugLog("MAX Rewarded Ad not ready");
    LoadRewardedAd();
    // The requester is answered before ShowRewardedAd returns, so a caller has to be prepared for
    // its callback to run inside its own call.
    AnswerRewarded(false);
    return;
  }
  // Stopped before Show, not after it: were a display failure reported from within Show, its
  // listener would set the scale to 1, and a 0 written afterwards would freeze the game.
  SetTimeScale(0);
  DebugLog("MAX Rewarded Ad Showing");
  TraceAd(AdFormat::Rewarded, MAX_RewardedAdUnitId, "show");
  mediation.Show(AdFormat::Rewarded, MAX_RewardedAdUnitId);
}

void ApplovinManager::LoadRewardedAd() {
  DebugLog("MAX Rewarded Ad Loading...");
  TraceAd(AdFormat::Rewarded, MAX_RewardedAdUnitId, "load");
  AdMediation::Current().Load(AdFormat::Rewarded, MAX_RewardedAdUnitId);
}

void ApplovinManager::AnswerRewarded(bool earned) {
  // Taken out of the slot before the call, so a request is answered at most once, and a requester
  // that asks for another video from inside its call does not have the new callback wiped.
  std::function<void(bool)> requester = std::move(RewardedAdCallback);
  RewardedAdCallback = nullptr;
  if (requester) requester(earned);
}

void ApplovinManager::ShowBannerDelay(float seconds) { StartCoroutine(IE_ShowBannerDelay(seconds)); }

engine::Routine ApplovinManager::IE_ShowBannerDelay(float seconds) {
  co_await engine::Wait(seconds);
  MAX_ShowBanner();
}

void ApplovinManager::MAX_ShowBanner() {
  if (!MAX_Initialized) return;
  DebugLog("MAX Showing banner ad.");
  TraceAd(AdFormat::Banner, MAX_BannerAdUnitId, "show");
  AdMediation::Current().Show(AdFormat::Banner, MAX_BannerAdUnitId);
  // Records that the banner was requested, not that it was displayed; the toggle goes by this flag
  // alone.
  MAX_isBannerShowing = true;
}

void ApplovinManager::ToggleBannerVisibility() {
  DebugLog("ToggleBannerVisibility");
  MAX_ToggleBannerVisibility();
}

void ApplovinManager::MAX_ToggleBannerVisibility() {
  if (!MAX_Initialized) return;
  // A banner not yet shown is shown by the first toggle; from a shown one, successive toggles
  // hide, show and hide it.
  if (!MAX_isBannerShowing) return MAX_ShowBanner();
  TraceAd(AdFormat::Banner, MAX_BannerAdUnitId, "hidden");
  AdMediation::Current().HideBanner(MAX_BannerAdUnitId);
  MAX_isBannerShowing = false;
}

// Sets the scale of the whole scene outright. Resuming therefore means 1, whatever the scale was
// before the advert.
void ApplovinManager::SetTimeScale(float scale) { scene().time.timeScale = scale; }

// Needs no component, so it is registered without WhileAlive and revenue is reported even after
// the component is gone. The event and parameter names are the ones Google Analytics uses for
// advert revenue, so they have to stay as spelled.
void ApplovinManager::OnAdRevenuePaidEvent(const std::string&, const engine::AdInfo& info) {
  engine::Analytics::Current().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                          {"ad_source", info.networkName},
                                                          {"ad_unit_name", info.adUnitIdentifier},
                                                          {"ad_format", info.adFormat},
                                                          {"value", info.revenue},
                                                          {"currency", std::string("USD")}});
}

}  // namespace inkwall
