// Sends the event log to a collector (see EventBatch): batches of the oldest events as
// JSON over HTTP(S), deleting only the events the collector acknowledged, and after a failed
// batch waiting a growing delay before it tries again. The game's frames never wait for it:
// on a desktop it runs on a thread of its own; in the browser, which has no threads, its
// requests and waits are the browser's, answered on the main thread.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/services/event_batch.h"
#include "engine/services/event_log.h"
#include "engine/services/http_client.h"

namespace engine {

struct EventUploaderDef {
  // The range of both delays; one outside it is taken as the nearer end.
  static constexpr double kShortestRetryDelay = 0.001;
  static constexpr double kLongestRetryDelay = 24 * 60 * 60;

  std::string url;
  int batchSize = 50;
  double retryDelay = 1;       // seconds after the first failed batch; doubles each time
  double maxRetryDelay = 300;  // the longest wait
  double timeout = 10;         // seconds for one batch
  size_t answerLimit = HttpRequest::kDefaultAnswerLimit;

  // The same settings with both delays within the range above and at least one event a batch.
  EventUploaderDef Bounded() const;
};

class EventUploader {
 public:
  // Opens its own connection to the log in `dataFolder` (throws StoreError) and starts.
  // `onBatch` runs after each batch: on the uploader's thread, or the browser's main thread.
  EventUploader(const std::filesystem::path& dataFolder, EventUploaderDef def,
                std::function<void(const UploadBatch&)> onBatch = nullptr);
  // Stops at once: a batch in flight is abandoned and stays in the log.
  ~EventUploader();
  EventUploader(const EventUploader&) = delete;
  EventUploader& operator=(const EventUploader&) = delete;

  // New events are in the log.
  void Wake();

 private:
  EventLog log_;
  EventUploaderDef def_;
  std::function<void(const UploadBatch&)> onBatch_;
#ifdef __EMSCRIPTEN__
  // Sends the next batch unless one is in flight or a retry is waiting.
  void SendNext();
  void Answered(const EventBatch& batch, const HttpResponse& response);

  bool sending_ = false;
  long retryTimer_ = 0;  // the browser's timer of the retry waiting, or 0
  double delay_;
  // Outlived by the answers it guards (weak pointers in their callbacks).
  std::shared_ptr<int> alive_ = std::make_shared<int>();
#else
  void Run();
  // Sends one batch; false when there was nothing to send.
  bool SendBatch(UploadBatch& batch);

  std::mutex mutex_;
  std::condition_variable wake_;
  bool woken_ = true;
  bool stopping_ = false;
  std::atomic<bool> cancel_{false};
  std::thread thread_;
#endif
};

}  // namespace engine
