// Remote settings: values by key that a service serves, fetched in the background, then
// activated to become current; defaults stand in for keys never activated. Activated
// values are kept in the data folder, so a start whose fetch fails still has the last ones.
//
// The service answers GET with a JSON object of keys and values ({"inter_time": 30}).
// HTTP 429 means the client fetches too often: it answers every fetch as throttled until
// the Retry-After seconds (else a minute, and at most a day) have passed. An answer is read
// up to its bound and parsed with the depth bound of all outside JSON.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/services/http_client.h"

namespace engine {

class AsyncTasks;

enum class FetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

struct FetchInfo {
  FetchStatus lastFetchStatus = FetchStatus::Failure;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  std::chrono::system_clock::time_point throttledEndTime{};
  std::chrono::system_clock::time_point fetchTime{};  // of the last successful fetch
  std::string error;                                  // why the last fetch failed
  // What of the service's answer was not taken as it stood (a throttle past a day), for the
  // log; empty when all of it was.
  std::string notice;
};

// A remote value read as a whole number: the number; or why the value the service holds
// is none (`ignored`); or neither, for a key with no value and no default.
struct RemoteLong {
  std::optional<int64_t> value;
  std::string ignored;
};

std::string_view FetchStatusName(FetchStatus status);
std::string_view FetchFailureReasonName(FetchFailureReason reason);

struct RemoteConfigDef {
  std::string url;                   // empty: every fetch fails, nothing to ask
  double timeout = 5;                // seconds for one fetch
  std::filesystem::path dataFolder;  // empty: activated values are not kept
  size_t answerLimit = HttpRequest::kDefaultAnswerLimit;
};

class RemoteConfig {
 public:
  static constexpr const char* kFileName = "remote_settings.json";
  // The longest throttle taken from a service's Retry-After.
  static constexpr std::chrono::seconds kLongestThrottle{24 * 60 * 60};

  explicit RemoteConfig(RemoteConfigDef def = {});

  // Every operation may be called from any thread.
  void SetDefaults(const std::map<std::string, int64_t>& defaults);
  // Asks the service unless the last successful fetch is younger than `cacheExpiration`
  // (0: always asks) or the service throttles the client, then runs `done` once the fetch
  // has ended. On a desktop it waits for the answer (for background threads) and runs `done`
  // before returning; in the browser, which cannot wait, `done` runs on the main thread when
  // the answer comes.
  void Fetch(std::chrono::seconds cacheExpiration, std::function<void()> done = nullptr);
  FetchInfo info() const;
  // Makes the fetched values current at once, keeps them in the data folder in the
  // background, and then runs `done` on the main thread.
  void ActivateAsync(AsyncTasks& tasks, std::function<void()> done);
  // The current value, else the default; nothing for a key that has neither or whose value
  // is no whole number that fits 64 bits (ReadLong says why).
  std::optional<int64_t> GetLong(const std::string& key) const { return ReadLong(key).value; }
  RemoteLong ReadLong(const std::string& key) const;

  // Abandons a fetch in flight and every later one (the run is ending).
  void Cancel() { cancel_ = true; }

  // The remote settings the game uses: until a program or a test installs others, one
  // with no address; nullptr puts it back.
  static RemoteConfig& Current();
  static void Use(RemoteConfig* config);

 private:
  // Writes the activated values into the data folder, on a worker thread: it takes only what it
  // is handed, so that it never reads a config that has gone meanwhile.
  static void Keep(const std::filesystem::path& dataFolder, const nlohmann::json& values);
  // Takes in the service's answer (or why none came).
  void Settle(const HttpResponse& response);

  RemoteConfigDef def_;
  mutable std::mutex mutex_;
  std::map<std::string, int64_t> defaults_;
  nlohmann::json fetched_ = nlohmann::json::object();
  nlohmann::json current_ = nlohmann::json::object();
  FetchInfo info_;
  int inFlight_ = 0;
  std::atomic<bool> cancel_{false};
  // Outlived by the answers it guards (weak pointers in their callbacks).
  std::shared_ptr<int> alive_ = std::make_shared<int>();
};

}  // namespace engine
