// The analytics service the game reports to: named events, each with an ordered list of
// named parameters holding an integer, a double or a text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, double, std::string> value;

  friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;

  // The service the game uses: the local one until the program or a test installs
  // another; nullptr puts the local one back.
  static Analytics& Current();
  static void Use(Analytics* analytics);
};

}  // namespace engine
