/*
 * Runs the upload loop on a thread of its own. Each round sends one batch with the mutex released
 * and reports it, then goes straight on after a success, waits out the retry delay after a
 * failure, or sleeps until Wake when the log is empty. The mutex guards woken_ and stopping_,
 * while cancel_ reaches into a request in flight.
 */
#include "engine/services/event_uploader.h"

#include <algorithm>
#include <chrono>

#include "engine/services/http_client.h"
#include "engine/store/store_error.h"

namespace engine {

// The thread may use every other member at once, so thread_ has to stay the last one declared.
EventUploader::EventUploader(const std::filesystem::path& dataFolder, EventUploaderDef def,
                             std::function<void(const UploadBatch&)> onBatch)
    : log_(dataFolder), def_(def.Bounded()), onBatch_(std::move(onBatch)), thread_([this] { Run(); }) {}

EventUploader::~EventUploader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  cancel_ = true;
  wake_.notify_all();
  thread_.join();
}

void EventUploader::Wake() {
  {
    std::lock_guard lock(mutex_);
    woken_ = true;
  }
  wake_.notify_all();
}

void EventUploader::Run() {
  double delay = def_.retryDelay;
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    // Cleared before the log is read: a Wake during the send sets it again, and the wait below
    // then returns at once.
    woken_ = false;
    lock.unlock();
    UploadBatch batch;
    bool sent = false;
    try {
      sent = SendBatch(batch);
    } catch (const StoreError& e) {
      // Deleting the acknowledged events failed.
      sent = true;
      batch.error = e.what();
    }
    const bool failed = sent && !batch.error.empty();
    if (failed) batch.retryIn = delay;
    if (sent && onBatch_) onBatch_(batch);
    lock.lock();
    if (failed) {
      // Only stopping cuts the wait short: new events do not make a failing collector better.
      wake_.wait_for(lock, std::chrono::duration<double>(delay), [this] { return stopping_; });
      // With the default settings the waits run 1, 2, 4 and so on up to 256 seconds, then stay at
      // 300.
      delay = std::min(delay * 2, def_.maxRetryDelay);
    } else if (sent) {
      delay = def_.retryDelay;
    } else {
      wake_.wait(lock, [this] { return stopping_ || woken_; });
    }
  }
}

bool EventUploader::SendBatch(UploadBatch& report) {
  const EventBatch batch = EventBatch::Oldest(log_, def_.batchSize, report);
  // An empty batch with an error means the log could not be read, which counts as a failed round
  // and is retried after the delay.
  if (batch.empty()) return !report.error.empty();
  batch.Settle(log_, HttpFetch({def_.url, batch.body(), def_.timeout, &cancel_, def_.answerLimit}), report);
  return true;
}

}  // namespace engine
