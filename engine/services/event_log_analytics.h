// The analytics of a run that keeps its events: each event is traced as the local
// analytics does and appended to the event log in the data folder, with the time, the
// run's id, its session and the game's version; then whoever uploads is told.
#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/services/event_log.h"
#include "engine/services/local_analytics.h"

namespace engine {

class EventLogAnalytics : public LocalAnalytics {
 public:
  // A log that cannot be opened is reported once in the log and by CheckDependencies;
  // events then only reach the trace. `onAppended` runs after each append.
  EventLogAnalytics(const std::filesystem::path& dataFolder, std::string version,
                    std::function<void()> onAppended = nullptr);

  void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
  DependencyStatus CheckDependencies() const override;
  void SetSessionTimeout(std::chrono::seconds timeout) override { sessionTimeout_ = timeout.count(); }

  // A new random id for each start of the program.
  const std::string& run() const { return run_; }

 private:
  std::unique_ptr<EventLog> log_;
  std::string version_;
  std::function<void()> onAppended_;
  std::string run_;
  int64_t count_ = 0;
  int session_ = 1;
  std::chrono::steady_clock::time_point lastEvent_{};
  std::atomic<int64_t> sessionTimeout_{30 * 60};
};

}  // namespace engine
