// The analytics glue: it gives the pacing settings their stored defaults when it wakes,
// starts the analytics service and fetches the remote settings once (the two pacing values
// land in the store), sends the level flow's events and formats level numbers for them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/services/analytics.h"
#include "game/core/manager_singleton.h"

namespace engine {
class AsyncTasks;
class RemoteConfig;
}  // namespace engine

namespace inkwall {

class FirebaseManager : public engine::Component, public ManagerSingleton<FirebaseManager> {
 public:
  static constexpr int kDefaultInterResume = 0;

  // The analytics service, once it has reported its dependencies available.
  engine::Analytics* app = nullptr;

  // Registers Instance; stores 25 under "inter_time" and 0 under "inter_resume" when absent.
  void Awake() override;
  // Checks the service's dependencies in the background; when they are there, gives the
  // remote settings their default, sets the session timeout and fetches, all off the main
  // thread. The fetch's completion comes back to the main thread.
  void Start() override;
  // Another fetch of the remote settings.
  void FetchRemoteData();

  // The event `parameter` with one integer parameter named `message` + "empty" (callers
  // pass an empty message), after a log line of the three run together.
  void LogEvent(const std::string& parameter, const std::string& message, int64_t value);
  // The same with a text parameter, without the log line.
  void LogEvent(const std::string& parameter, const std::string& message, const std::string& value);

  // The level text of event names: the 0-based index padded to three digits (7 -> "007").
  static std::string EventLevel(int index);

 private:
  // Runs on a background thread: logs (on the main thread) and fetches, then hands the
  // completion to the main thread.
  static void FetchDataAsync(engine::AsyncTasks& tasks, engine::RemoteConfig& remote,
                             engine::Handle<FirebaseManager> self);
  // On the main thread, once a fetch has finished.
  void FetchComplete();
};

}  // namespace inkwall
