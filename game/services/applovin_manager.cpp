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

void TraceAd(const char* action) {
  engine::Trace::Emit("ad", {{"format", engine::AdFormatName(AdFormat::Interstitial)}, {"action", action}});
}

}  // namespace

void ApplovinManager::DebugLog(std::string_view text) {
  engine::Log::Info("-------------------------------" + std::string(text));
}

void ApplovinManager::Start() {
  MAX_Initialized = true;
  InitializeAppLovin();
}

void ApplovinManager::InitializeAppLovin() {
  AdMediation::Current().Initialize(MAX_SdkKey, [self = HandleOf<ApplovinManager>()] {
    if (!self) return;
    DebugLog("AppLovin SDK is initialized.");
    self->InitializeInterstitialAds();
  });
}

void ApplovinManager::InitializeInterstitialAds() {
  // The service may outlive this component, so its receivers hold a handle.
  auto self = HandleOf<ApplovinManager>();
  engine::AdListener listener;
  listener.onLoaded = [self](const std::string&) {
    if (self) self->OnInterstitialLoaded();
  };
  listener.onLoadFailed = [self](const std::string&, const std::string& error) {
    if (self) self->OnInterstitialLoadFailed(error);
  };
  listener.onDisplayFailed = [self](const std::string&, const std::string& error) {
    if (self) self->OnInterstitialDisplayFailed(error);
  };
  listener.onHidden = [self](const std::string&) {
    if (self) self->OnInterstitialHidden();
  };
  listener.onRevenuePaid = &ApplovinManager::OnAdRevenuePaidEvent;
  AdMediation::Current().SetListener(AdFormat::Interstitial, std::move(listener));
  MAX_LoadInterstitial();
}

void ApplovinManager::ShowInterstitialDelay(float seconds, std::function<void()> callback) {
  DebugLog("ShowInterstitialDelay");
  StartCoroutine(IE_ShowInterstitialDelay(seconds, std::move(callback)));
}

engine::Routine ApplovinManager::IE_ShowInterstitialDelay(float seconds, std::function<void()> callback) {
  co_await engine::Wait(seconds);
  MAX_ShowInterstitial(std::move(callback));
}

void ApplovinManager::MAX_ShowInterstitial(std::function<void()> callback) {
  if (!MAX_Initialized) return;
  AdMediation& mediation = AdMediation::Current();
  if (!mediation.IsReady(AdFormat::Interstitial, MAX_InterstitialAdUnitId)) {
    DebugLog("MAX Interstitial Ad not ready");
    MAX_LoadInterstitial();
    return;
  }
  // A full-screen advert pauses physics, routines and tweens until it goes away.
  scene().time.timeScale = 0;
  DebugLog("MAX Interstitial Ad Showing");
  TraceAd("show");
  mediation.Show(AdFormat::Interstitial, MAX_InterstitialAdUnitId);
  if (callback) callback();
}

void ApplovinManager::MAX_LoadInterstitial() {
  DebugLog("MAX Interstitial Ad Loading...");
  AdMediation::Current().Load(AdFormat::Interstitial, MAX_InterstitialAdUnitId);
}

void ApplovinManager::OnInterstitialLoaded() {
  DebugLog("MAX Interstitial Ad loaded");
  interstitialRetryAttempt = 0;
}

void ApplovinManager::OnInterstitialLoadFailed(const std::string& error) {
  DebugLog("MAX Interstitial failed to load with error code: " + error);
  ++interstitialRetryAttempt;
  Invoke("MAX_LoadInterstitial", std::ldexp(1.0f, interstitialRetryAttempt));
}

void ApplovinManager::OnInterstitialDisplayFailed(const std::string& error) {
  DebugLog("MAX Interstitial failed to display with error code: " + error);
  scene().time.timeScale = 1;
  TraceAd("display_failed");
  MAX_LoadInterstitial();
}

void ApplovinManager::OnInterstitialHidden() {
  DebugLog("MAX Interstitial dismissed");
  scene().time.timeScale = 1;
  TraceAd("close");
  MAX_LoadInterstitial();
}

void ApplovinManager::OnAdRevenuePaidEvent(const std::string&, const engine::AdInfo& info) {
  engine::Analytics::Current().LogEvent("ad_impression", {{"ad_platform", std::string("AppLovin")},
                                                          {"ad_source", info.networkName},
                                                          {"ad_unit_name", info.adUnitIdentifier},
                                                          {"ad_format", info.adFormat},
                                                          {"value", info.revenue},
                                                          {"currency", std::string("USD")}});
}

}  // namespace inkwall
