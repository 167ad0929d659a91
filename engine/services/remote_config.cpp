/*
 * Fetches a JSON object of settings, keeps it aside until it is activated, and answers reads from
 * the activated values or else the defaults. Fetch decides under the mutex whether to ask the
 * service, Settle records the outcome in info_ and fetched_, and ActivateAsync makes fetched_
 * current and saves it for the constructor of the next run. The mutex guards this state because
 * answers may settle on another thread than the readers'; it is released before the request and
 * before `done` is called.
 */
#include "engine/services/remote_config.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <limits>

#include "engine/core/log.h"
#include "engine/core/parse_decimal.h"
#include "engine/core/parse_json.h"
#include "engine/core/read_file.h"
#include "engine/core/shown_json.h"
#include "engine/services/async_tasks.h"
#include "engine/services/http_client.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::system_clock;

// The wait after a 429 that names no Retry-After.
constexpr std::chrono::seconds kDefaultThrottle{60};

// Not owned: the object has to outlive its use here or be replaced through Use, which also takes
// null.
RemoteConfig* installed = nullptr;

// A whole number as a number or as its decimal text, which must fit 64 bits.
RemoteLong WholeNumber(const nlohmann::json& value) {
  // Unsigned numbers are tested apart because is_number_integer is true for them too, and one
  // above the signed maximum would wrap to a negative. Both 12 and "12" give 12; 1.5 is refused.
  const auto fits = value.is_number_unsigned()
                        ? value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                        : value.is_number_integer();
  if (fits) return {value.get<int64_t>(), ""};
  if (value.is_string())
    if (const auto number = ParseDecimal<int64_t>(value.get_ref<const std::string&>())) return {*number, ""};
  return {std::nullopt, "expected a whole number of 64 bits, got " + ShownJson(value)};
}

// Written beside the file, synced, then renamed over it: a crash leaves the old or the new.
void WriteWhole(const fs::path& file, const std::string& text) {
  // In the same folder, so that the rename stays within one file system and replaces the file in
  // one step.
  const fs::path temp = file.string() + ".new";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error("cannot write " + temp.string());
  // A write of fewer bytes than asked counts as a failure, so a cut text never replaces the good
  // file.
  const bool written =
      ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  ::close(fd);
  if (!written) throw std::runtime_error("cannot write " + temp.string());
  fs::rename(temp, file);
}

}  // namespace

std::string_view FetchStatusName(FetchStatus status) {
  switch (status) {
    case FetchStatus::Success:
      return "success";
    case FetchStatus::Failure:
      return "failure";
    case FetchStatus::Pending:
      return "pending";
  }
  return "unknown";
}

std::string_view FetchFailureReasonName(FetchFailureReason reason) {
  switch (reason) {
    case FetchFailureReason::None:
      return "none";
    case FetchFailureReason::Throttled:
      return "throttled";
    case FetchFailureReason::Error:
      return "error";
  }
  return "unknown";
}

RemoteConfig::RemoteConfig(RemoteConfigDef def) : def_(std::move(def)) {
  if (def_.dataFolder.empty()) return;
  const fs::path file = def_.dataFolder / kFileName;
  std::error_code missing;
  // The form with an error code does not throw: a folder that cannot be looked into counts as
  // having no file.
  if (!fs::exists(file, missing)) return;
  // The values of one answer, written out again: twice an answer's bound holds any of them.
  const Result<std::string> text = ReadPlainFile(file, 2 * HttpRequest::kLargestAnswerLimit);
  // Read with the depth bound of all outside JSON: the values are written out again whole.
  const Result<nlohmann::json> kept =
      text ? ParseJson(*text) : Result<nlohmann::json>(Failure{text.reason()});
  if (kept && kept->is_object())
    current_ = *kept;
  else
    Log::Warning(
        fmt::format("remote settings: {} is damaged; starting without the last values", file.string()));
}

RemoteConfig& RemoteConfig::Current() {
  // Stands in while nothing is installed. Defaults set on it stay with it and do not pass to an
  // object installed later.
  static RemoteConfig unconfigured;
  return installed ? *installed : unconfigured;
}

void RemoteConfig::Use(RemoteConfig* config) { installed = config; }

void RemoteConfig::SetDefaults(const std::map<std::string, int64_t>& defaults) {
  std::lock_guard lock(mutex_);
  defaults_ = defaults;
}

void RemoteConfig::Fetch(std::chrono::seconds cacheExpiration, std::function<void()> done) {
  bool asks = false;
  {
    std::lock_guard lock(mutex_);
    const auto now = Clock::now();
    // Fresh needs the last outcome to be a success as well as a recent time. With an expiration of
    // 3600 s, a success at 12:00 spares a call at 12:30, but if a fetch has failed since, that
    // call asks again.
    const bool fresh =
        info_.lastFetchStatus == FetchStatus::Success && now < info_.fetchTime + cacheExpiration;
    // Freshness goes first: a call that needs no request is not reported as throttled.
    const bool throttled = !fresh && now < info_.throttledEndTime;
    if (throttled) {
      info_.lastFetchStatus = FetchStatus::Failure;
      info_.lastFetchFailureReason = FetchFailureReason::Throttled;
    }
    asks = !fresh && !throttled;
    // Matched by the one decrement in Settle, so each path from here has to settle exactly once,
    // or info() would go on saying Pending.
    if (asks) ++inFlight_;
  }
  if (!asks) {
    if (done) done();
    return;
  }
  if (def_.url.empty()) {
    HttpResponse none;
    none.error = "no address for remote settings";
    // Goes through Settle although nothing was sent, to record the error and take back the count
    // above.
    Settle(none);
    if (done) done();
    return;
  }
  // An answer that comes after this object has gone (in the browser, which does not wait
  // for it) is dropped.
  HttpFetch({def_.url, std::nullopt, def_.timeout, &cancel_, def_.answerLimit},
            [this, alive = std::weak_ptr<int>(alive_), done = std::move(done)](const HttpResponse& response) {
              // Tested before anything touches `this`, which may no longer exist.
              if (!alive.lock()) return;
              Settle(response);
              if (done) done();
            });
}

void RemoteConfig::Settle(const HttpResponse& response) {
  std::lock_guard lock(mutex_);
  --inFlight_;
  // Failure is assumed and only the last branch turns it into success. A failed fetch leaves
  // fetched_ and fetchTime as they were, so earlier values can still be activated.
  info_.lastFetchStatus = FetchStatus::Failure;
  info_.lastFetchFailureReason = FetchFailureReason::Error;
  info_.notice.clear();
  if (!response.error.empty()) {
    info_.error = response.error;
  } else if (response.status == 429) {
    info_.lastFetchFailureReason = FetchFailureReason::Throttled;
    // Bounded before any arithmetic: a time point a few hundred years on overflows.
    std::chrono::seconds wait = kDefaultThrottle;
    if (response.retryAfterSeconds) {
      // An asked wait of 120 s is kept, while 172800 s is cut to the longest throttle and the
      // notice says so.
      wait = std::chrono::seconds(std::min<long>(*response.retryAfterSeconds, kLongestThrottle.count()));
      if (*response.retryAfterSeconds > kLongestThrottle.count())
        info_.notice =
            fmt::format("the service asked to wait {} s (Retry-After); waiting {} s, a day, instead",
                        *response.retryAfterSeconds, kLongestThrottle.count());
    }
    info_.throttledEndTime = Clock::now() + wait;
    info_.error = "throttled by the service";
  } else if (!response.ok()) {
    info_.error = fmt::format("the service answered {}", response.status);
  } else if (Result<nlohmann::json> values = ParseJson(response.body); !values) {
    info_.error = "the service's answer is not JSON: " + values.reason();
  } else if (!values->is_object()) {
    info_.error = "the service's answer is not a JSON object";
  } else {
    // Readers do not see these values yet; they become current in ActivateAsync.
    fetched_ = std::move(*values);
    info_.lastFetchStatus = FetchStatus::Success;
    info_.lastFetchFailureReason = FetchFailureReason::None;
    info_.fetchTime = Clock::now();
    info_.error.clear();
  }
}

FetchInfo RemoteConfig::info() const {
  std::lock_guard lock(mutex_);
  FetchInfo info = info_;
  // Only the copy says Pending. The count covers overlapping fetches: with two under way, the
  // first to settle leaves one, and the status stays Pending.
  if (inFlight_ > 0) info.lastFetchStatus = FetchStatus::Pending;
  return info;
}

void RemoteConfig::ActivateAsync(AsyncTasks& tasks, std::function<void()> done) {
  nlohmann::json activated;
  {
    std::lock_guard lock(mutex_);
    // Copied rather than moved, so activating again without a new fetch gives the same values.
    current_ = fetched_;
    activated = current_;
  }
  // The task takes copies of the folder and values and not `this`, so it does not need this object
  // to live on; `tasks` is held by reference and has to. `done` follows the attempt to save even
  // when that failed, since Keep swallows the exception.
  tasks.RunInBackground([folder = def_.dataFolder, &tasks, activated, done = std::move(done)] {
    Keep(folder, activated);
    tasks.RunOnMainThread(done);
  });
}

void RemoteConfig::Keep(const std::filesystem::path& dataFolder, const nlohmann::json& values) {
  if (dataFolder.empty()) return;
  try {
    WriteWhole(dataFolder / kFileName, values.dump());
  } catch (const std::exception&) {
    // The values stay current for this run; the next start fetches them again.
  }
}

RemoteLong RemoteConfig::ReadLong(const std::string& key) const {
  std::lock_guard lock(mutex_);
  // A current value of the wrong kind gives its error and does not fall back to the default, which
  // serves only a key that is absent. A key found in neither place gives an empty RemoteLong.
  if (current_.contains(key)) return WholeNumber(current_[key]);
  if (const auto found = defaults_.find(key); found != defaults_.end()) return {found->second, ""};
  return {};
}

}  // namespace engine
