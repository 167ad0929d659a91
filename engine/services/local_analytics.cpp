/*
 * Collects an event's parameters into one JSON object, each value under its own JSON type, and
 * emits it with the event's name.
 */
#include "engine/services/local_analytics.h"

#include "engine/core/trace.h"

namespace engine {

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  // An explicit object, so an event without parameters records {} and not null.
  nlohmann::json params = nlohmann::json::object();
  for (const auto& p : parameters) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
  Trace::Emit("analytics", {{"event", name}, {"params", params}});
}

}  // namespace engine
