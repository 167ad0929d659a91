// The analytics glue: it gives the pacing settings their stored defaults when it wakes,
// sends the level flow's events and formats level numbers for event names.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

class FirebaseManager : public engine::Component, public ManagerSingleton<FirebaseManager> {
 public:
  static constexpr int kDefaultInterResume = 0;

  // Registers Instance; stores 25 under "inter_time" and 0 under "inter_resume" when absent.
  void Awake() override;

  // The event `parameter` with one integer parameter named `message` + "empty" (callers
  // pass an empty message), after a log line of the three run together.
  void LogEvent(const std::string& parameter, const std::string& message, int64_t value);
  // The same with a text parameter, without the log line.
  void LogEvent(const std::string& parameter, const std::string& message, const std::string& value);

  // The level text of event names: the 0-based index padded to three digits (7 -> "007").
  static std::string EventLevel(int index);
};

}  // namespace inkwall
