#include <emscripten/eventloop.h>

#include <algorithm>

#include "engine/services/event_uploader.h"
#include "engine/store/store_error.h"

namespace engine {

// The same rounds as on a desktop, each started by what ends the one before: a batch goes,
// its answer comes, then the next batch goes at once, after the retry delay, or when new
// events wake the uploader.
EventUploader::EventUploader(const std::filesystem::path& dataFolder, EventUploaderDef def,
                             std::function<void(const UploadBatch&)> onBatch)
    : log_(dataFolder), def_(def.Bounded()), onBatch_(std::move(onBatch)), delay_(def_.retryDelay) {
  SendNext();
}

EventUploader::~EventUploader() {
  if (retryTimer_ != 0) emscripten_clear_timeout(retryTimer_);
}

void EventUploader::Wake() { SendNext(); }

void EventUploader::SendNext() {
  if (sending_ || retryTimer_ != 0) return;
  UploadBatch report;
  EventBatch batch = EventBatch::Oldest(log_, def_.batchSize, report);
  if (batch.empty()) {
    if (!report.error.empty()) Answered(batch, HttpResponse{.error = report.error});
    return;
  }
  sending_ = true;
  HttpFetch({def_.url, batch.body(), def_.timeout, nullptr, def_.answerLimit},
            [this, alive = std::weak_ptr<int>(alive_), batch](const HttpResponse& response) {
              if (!alive.lock()) return;
              sending_ = false;
              Answered(batch, response);
            });
}

void EventUploader::Answered(const EventBatch& batch, const HttpResponse& response) {
  UploadBatch report;
  try {
    batch.Settle(log_, response, report);
  } catch (const StoreError& e) {
    report.error = e.what();
  }
  const bool failed = !report.error.empty();
  if (failed) report.retryIn = delay_;
  if (onBatch_) onBatch_(report);
  if (!failed) {
    delay_ = def_.retryDelay;
    SendNext();
    return;
  }
  // New events do not make a failing collector better: only the delay ends the wait.
  retryTimer_ = emscripten_set_timeout(
      [](void* uploader) {
        auto* self = static_cast<EventUploader*>(uploader);
        self->retryTimer_ = 0;
        self->SendNext();
      },
      delay_ * 1000, this);
  delay_ = std::min(delay_ * 2, def_.maxRetryDelay);
}

}  // namespace engine
