/*
 * Traces each event, stamps it with an id, session and time, appends it to the log, and runs the
 * callback only if the append succeeded. When the log could not be opened, log_ stays null and
 * LogEvent ends after the trace. The counters and last event time are plain fields, so calls to
 * LogEvent must not overlap.
 */
#include "engine/services/event_log_analytics.h"

#include <fmt/format.h>

#include <random>

#include "engine/core/log.h"
#include "engine/store/store_error.h"

namespace engine {
namespace {

std::string NewRunId() {
  std::random_device entropy;
  return fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
}

}  // namespace

EventLogAnalytics::EventLogAnalytics(const std::filesystem::path& dataFolder, std::string version,
                                     std::function<void()> onAppended)
    : version_(std::move(version)), onAppended_(std::move(onAppended)), run_(NewRunId()) {
  try {
    log_ = std::make_unique<EventLog>(dataFolder);
  } catch (const StoreError& e) {
    Log::Warning(fmt::format("analytics: events are not kept: {}", e.what()));
  }
}

DependencyStatus EventLogAnalytics::CheckDependencies() const {
  return log_ ? DependencyStatus::Available : DependencyStatus::UnavailableEventLog;
}

void EventLogAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
  LocalAnalytics::LogEvent(name, parameters);
  if (!log_) return;
  const auto now = std::chrono::steady_clock::now();
  // The steady clock keeps changes of the system time from splitting a session. The first event
  // has no pause before it; by default a gap of exactly 1800 seconds already counts.
  if (count_ > 0 && now - lastEvent_ >= std::chrono::seconds(sessionTimeout_.load())) ++session_;
  lastEvent_ = now;

  LoggedEvent event;
  // Counted before the append, so a failed append leaves a gap and its number is not used again.
  event.id = fmt::format("{}-{}", run_, ++count_);
  event.name = name;
  for (const auto& p : parameters) std::visit([&](const auto& v) { event.params[p.name] = v; }, p.value);
  event.timeMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  event.run = run_;
  event.session = session_;
  event.version = version_;
  try {
    log_->Append(event);
  } catch (const StoreError& e) {
    // Reporting never fails the game; the event is still in the trace.
    Log::Warning(fmt::format("analytics: event {} not kept: {}", name, e.what()));
    return;
  }
  if (onAppended_) onAppended_();
}

}  // namespace engine
