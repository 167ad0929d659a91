// Sends the event log to a collector from a thread of its own: batches of the oldest
// events as JSON over HTTP(S), deleting only the events the collector acknowledged, and
// after a failed batch waiting a growing delay before it tries again. The game's frames
// never wait for it.
//
// The collector takes POST {"events": [event, ...]} (each as LoggedEvent::ToJson) and
// answers 2xx with {"acknowledged": [id, ...]}, the ids it has kept. An event's id is
// unique, so a collector that sees one twice (its answer was lost) can tell.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/event_log.h"

namespace engine {

struct EventUploaderDef {
  std::string url;
  int batchSize = 50;
  double retryDelay = 1;       // seconds after the first failed batch; doubles each time
  double maxRetryDelay = 300;  // the longest wait
  double timeout = 10;         // seconds for one batch
};

// What became of one batch.
struct UploadBatch {
  int sent = 0;
  int acknowledged = 0;
  long status = 0;     // the collector's answer; 0 when none came
  std::string error;   // empty when the collector answered as it should
  double retryIn = 0;  // seconds until the next try after a failure
};

class EventUploader {
 public:
  // Opens its own connection to the log in `dataFolder` (throws StoreError) and starts.
  // `onBatch` runs on the uploader's thread after each batch.
  EventUploader(const std::filesystem::path& dataFolder, EventUploaderDef def,
                std::function<void(const UploadBatch&)> onBatch = nullptr);
  // Stops at once: a batch in flight is abandoned and stays in the log.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  // New events are in the log.
  void Wake();

 private:
  void Run();
  // Sends one batch; false when there was nothing to send.
  bool SendBatch(UploadBatch& batch);

  EventLog log_;
  EventUploaderDef def_;
  std::function<void(const UploadBatch&)> onBatch_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = true;
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
};

}  // namespace engine
