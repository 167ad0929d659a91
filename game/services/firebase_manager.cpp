#include "game/services/firebase_manager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/trace.h"
#include "engine/services/async_tasks.h"
#include "engine/services/remote_config.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/services/ads_manager.h"

namespace inkwall {
namespace {

constexpr std::chrono::minutes kSessionTimeout{30};

// The remote settings copied into the store and the range each is taken within: the
// interval between interstitials up to a day, and the resume flag 0 or 1.
struct RemoteRange {
  const char* key;
  int64_t least, most;
};
constexpr RemoteRange kRemoteRanges[] = {{Data::FIREBASE_REMOTE_CONFIG_TIME, 0, 24 * 60 * 60},
                                         {Data::FIREBASE_REMOTE_CONFIG_RESUME, 0, 1}};

void TraceRemote(const char* action, nlohmann::json details = nlohmann::json::object()) {
  // `details` is taken by value so that the action can be added without changing the caller's
  // object.
  details["action"] = action;
  engine::Trace::Emit("remote_config", details);
}

}  // namespace

void FirebaseManager::Awake() {
  ClaimInstance(*this);
  // The pacing settings hold these until the first remote fetch replaces them.
  if (!engine::Prefs::HasKey(Data::FIREBASE_REMOTE_CONFIG_TIME))
    engine::Prefs::SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, AdsManager::kDefaultInterTime);
  // The HasKey tests keep what an earlier run fetched; without them each waking would put the
  // defaults back until another fetch came through.
  if (!engine::Prefs::HasKey(Data::FIREBASE_REMOTE_CONFIG_RESUME))
    engine::Prefs::SetInt(Data::FIREBASE_REMOTE_CONFIG_RESUME, kDefaultInterResume);
}

void FirebaseManager::Start() {
  engine::AsyncTasks& tasks = engine::AsyncTasks::Current();
  engine::Analytics& analytics = engine::Analytics::Current();
  engine::RemoteConfig& remote = engine::RemoteConfig::Current();
  const auto self = HandleOf<FirebaseManager>();
  // Only the services are touched off the main thread; the log and the component are
  // reached back on the main thread, where its handle can be trusted.
  tasks.RunInBackground([&tasks, &analytics, &remote, self] {
    const engine::DependencyStatus status = analytics.CheckDependencies();
    // Without the dependencies the task ends here: `app` stays null, no default, session timeout
    // or first fetch follows, and the stored pacing values stay in force.
    if (status != engine::DependencyStatus::Available) {
      tasks.RunOnMainThread([status] {
        engine::Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}",
                                       engine::DependencyStatusName(status)));
      });
      return;
    }
    // Posted, so `app` may be set only after the lines below have run; they use the captured
    // references and do not depend on it.
    tasks.RunOnMainThread([self, &analytics] {
      if (self) self->app = &analytics;
    });
    remote.SetDefaults({{"draw_theme", 1}});
    analytics.SetSessionTimeout(kSessionTimeout);
    // Called directly because this is already a background thread; FetchRemoteData would queue a
    // second task.
    FetchDataAsync(tasks, remote, self);
  });
}

void FirebaseManager::FetchRemoteData() {
  engine::AsyncTasks& tasks = engine::AsyncTasks::Current();
  engine::RemoteConfig& remote = engine::RemoteConfig::Current();
  tasks.RunInBackground(
      [&tasks, &remote, self = HandleOf<FirebaseManager>()] { FetchDataAsync(tasks, remote, self); });
}

void FirebaseManager::FetchDataAsync(engine::AsyncTasks& tasks, engine::RemoteConfig& remote,
                                     engine::Handle<FirebaseManager> self) {
  tasks.RunOnMainThread([] { engine::Log::Info("Retching data..."); });
  // Always asks the service: a cache expiration of zero.
  remote.Fetch(std::chrono::seconds(0), [&tasks, self] {
    // The handle is tested when the posted work runs, so a component destroyed between the fetch
    // and that moment is skipped.
    tasks.RunOnMainThread([self] {
      if (self) self->FetchComplete();
    });
  });
}

void FirebaseManager::FetchComplete() {
  engine::RemoteConfig& remote = engine::RemoteConfig::Current();
  const engine::FetchInfo info = remote.info();
  TraceRemote("fetch", {{"status", engine::FetchStatusName(info.lastFetchStatus)},
                        {"reason", engine::FetchFailureReasonName(info.lastFetchFailureReason)},
                        {"error", info.error}});
  switch (info.lastFetchStatus) {
    case engine::FetchStatus::Pending:
      engine::Log::Info("Latest Fetch call still pending.");
      break;
    case engine::FetchStatus::Failure:
      if (info.lastFetchFailureReason == engine::FetchFailureReason::Throttled)
        engine::Log::Info(fmt::format("Fetch throttled until {:%Y-%m-%d %H:%M:%S}",
                                      std::chrono::floor<std::chrono::seconds>(info.throttledEndTime)));
      else if (info.lastFetchFailureReason == engine::FetchFailureReason::Error)
        engine::Log::Info("Fetch failed for unknown reason");
      break;
    case engine::FetchStatus::Success:
      remote.ActivateAsync(engine::AsyncTasks::Current(), [fetchTime = info.fetchTime] {
        engine::Log::Info(fmt::format("Remote data loaded and ready (last fetch time {:%Y-%m-%d %H:%M:%S}).",
                                      std::chrono::floor<std::chrono::seconds>(fetchTime)));
        TraceRemote("activate");
      });
      break;
  }
  if (!info.notice.empty()) engine::Log::Warning("remote settings: " + info.notice);
  // Whatever the status, and without waiting for the activation. A key the service holds
  // no value for leaves the stored one as it is (a fresh install keeps 25 and 0); so does
  // a value that is no whole number. A number out of its range is taken as the nearer end.
  for (const RemoteRange& setting : kRemoteRanges) {
    const engine::RemoteLong read = remote.ReadLong(setting.key);
    if (!read.ignored.empty())
      engine::Log::Warning(fmt::format("remote settings: \"{}\" ignored: {}", setting.key, read.ignored));
    if (!read.value) continue;
    const int stored = static_cast<int>(std::clamp<int64_t>(*read.value, setting.least, setting.most));
    if (stored != *read.value)
      engine::Log::Warning(fmt::format("remote settings: \"{}\" is {}, outside {} to {}; {} is used",
                                       setting.key, *read.value, setting.least, setting.most, stored));
    engine::Prefs::SetInt(setting.key, stored);
    TraceRemote("apply", {{"key", setting.key}, {"value", stored}});
  }
}

void FirebaseManager::LogEvent(const std::string& parameter, const std::string& message, int64_t value) {
  const std::string name = message + "empty";
  engine::Log::Info(fmt::format("-------------{}---{}---{}", parameter, name, value));
  engine::Analytics::Current().LogEvent(parameter, {{name, value}});
}

void FirebaseManager::LogEvent(const std::string& parameter, const std::string& message,
                               const std::string& value) {
  engine::Analytics::Current().LogEvent(parameter, {{message + "empty", value}});
}

// Three is a minimum width, not a limit: 42 gives "042" and 1000 stays "1000".
std::string FirebaseManager::EventLevel(int index) { return fmt::format("{:03}", index); }

}  // namespace inkwall
