// Stand-ins for the ad mediation and the analytics service: a mediation that holds an
// advert of each format when its loads fill, and an analytics service that keeps every event; and
// the clock that the services tests run the scene by.
#pragma once

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/analytics.h"

namespace inkwall {

// The frame of the services tests' clock, and the interstitial unit their glue is given.
inline constexpr float kFrame = 1 / 60.0f;
inline constexpr const char* kUnit = "0123456789abcdef";

// Runs `scene` for `seconds` of game time, rounded to whole frames.
inline void RunSeconds(engine::Scene& scene, float seconds) {
  for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i)
    engine::RunFrame(scene, kFrame);
}

class FakeAdMediation : public engine::AdMediation {
 public:
  using Format = engine::AdFormat;
  explicit FakeAdMediation(const engine::Time& clock) : clock_(clock) {}

  // Whether a load fills (else it reports a failure) and whether a show fails to display.
  bool fill = true;
  bool failDisplay = false;
  // Per format: whether an advert is loaded, how many were shown, and the game time of
  // every load.
  std::map<Format, bool> ready;
  std::map<Format, int> shows;
  std::map<Format, std::vector<double>> loadTimes;
  bool bannerShown = false;

  void Initialize(const std::string&, std::function<void()> onInitialized) override { onInitialized(); }
  void Load(Format format, const std::string& unitId) override {
    loadTimes[format].push_back(clock_.time);
    if (!fill) return Notify(listener(format).onLoadFailed, unitId, std::string("no fill"));
    ready[format] = true;
    Notify(listener(format).onLoaded, unitId);
  }
  bool IsReady(Format format, const std::string&) const override {
    const auto found = ready.find(format);
    return found != ready.end() && found->second;
  }
  void Show(Format format, const std::string& unitId) override {
    if (format == Format::Banner) {
      bannerShown = true;
      return;
    }
    ready[format] = false;
    if (failDisplay) return Notify(listener(format).onDisplayFailed, unitId, std::string("display failed"));
    ++shows[format];
    Notify(listener(format).onDisplayed, unitId);
  }
  void HideBanner(const std::string&) override { bannerShown = false; }
  std::string_view name() const override { return "fake"; }
  // The player closes the advert on screen.
  void Close(Format format = Format::Interstitial) { Notify(listener(format).onHidden, std::string(kUnit)); }
  // The rewarded video on screen plays to its end.
  void Reward() { Notify(listener(Format::Rewarded).onRewardReceived, std::string(kUnit)); }

 private:
  template <class F, class... Args>
  static void Notify(const F& receiver, Args&&... args) {
    if (receiver) receiver(std::forward<Args>(args)...);
  }
  const engine::Time& clock_;
};

class FakeAnalytics : public engine::Analytics {
 public:
  struct Event {
    std::string name;
    std::vector<engine::AnalyticsParameter> parameters;
  };
  std::vector<Event> events;

  void LogEvent(const std::string& name, const std::vector<engine::AnalyticsParameter>& parameters) override {
    events.push_back({name, parameters});
  }
};

}  // namespace inkwall
