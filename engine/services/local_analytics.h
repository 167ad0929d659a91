// The analytics of the desktop build: each event becomes a trace record of type
// "analytics", {"event": name, "params": {name: value, ...}}.
#pragma once

#include "engine/services/analytics.h"

namespace engine {

class LocalAnalytics : public Analytics {
 public:
  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace engine
