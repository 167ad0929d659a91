// Stand-ins for the ad mediation and the analytics service: a mediation that holds an
// interstitial when its loads fill, and an analytics service that keeps every event; and
// the clock that the services tests run the scene by.
#pragma once

#include <cmath>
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
  for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) engine::RunFrame(scene, kFrame);
}

class FakeAdMediation : public engine::AdMediation {
 public:
  explicit FakeAdMediation(const engine::Time& clock) : clock_(clock) {}

  // Whether a load fills (else it reports a failure) and whether a show fails to display.
  bool fill = true;
  bool failDisplay = false;
  bool ready = false;
  bool showing = false;
  int shows = 0;
  // Game time of every interstitial load.
  std::vector<double> loadTimes;

  void Initialize(const std::string&, std::function<void()> onInitialized) override { onInitialized(); }
  void Load(engine::AdFormat format, const std::string& unitId) override {
    loadTimes.push_back(clock_.time);
    if (!fill) return listener(format).onLoadFailed(unitId, "no fill");
    ready = true;
    listener(format).onLoaded(unitId);
  }
  bool IsReady(engine::AdFormat, const std::string&) const override { return ready; }
  void Show(engine::AdFormat format, const std::string& unitId) override {
    ready = false;
    if (failDisplay) return listener(format).onDisplayFailed(unitId, "display failed");
    showing = true;
    ++shows;
  }
  void HideBanner(const std::string&) override {}
  // The player closes the advert on screen.
  void Close(const std::string& unitId) {
    showing = false;
    listener(engine::AdFormat::Interstitial).onHidden(unitId);
  }

 private:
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
