// The analytics service the game reports to: named events, each with an ordered list of
// named parameters holding an integer, a double or a text.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// Whether the service has what it needs to run; the name is what the log writes.
enum class DependencyStatus { Available, UnavailableEventLog };
std::string_view DependencyStatusName(DependencyStatus status);

class Analytics {
 public:
  virtual ~Analytics() = default;

  // Main thread only. Never reports failure to the caller.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
  // These two may be called from a background thread; the check may take its time.
  virtual DependencyStatus CheckDependencies() const { return DependencyStatus::Available; }
  // Events after a pause this long start a new session.
  virtual void SetSessionTimeout(std::chrono::seconds /*timeout*/) {}

  // The service the game uses: the local one until the program or a test installs
  // another; nullptr puts the local one back.
  static Analytics& Current();
  static void Use(Analytics* analytics);
};

}  // namespace engine
