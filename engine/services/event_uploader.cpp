#include "engine/services/event_uploader.h"

#include <algorithm>
#include <chrono>
#include <set>

#include "engine/services/http_client.h"
#include "engine/store/store_error.h"

namespace engine {

EventUploader::EventUploader(const std::filesystem::path& dataFolder, EventUploaderDef def,
                             std::function<void(const UploadBatch&)> onBatch)
    : log_(dataFolder), def_(std::move(def)), onBatch_(std::move(onBatch)), thread_([this] { Run(); }) {}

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
    woken_ = false;
    lock.unlock();
    UploadBatch batch;
    bool sent = false;
    try {
      sent = SendBatch(batch);
    } catch (const StoreError& e) {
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
      delay = std::min(delay * 2, def_.maxRetryDelay);
    } else if (sent) {
      delay = def_.retryDelay;
    } else {
      wake_.wait(lock, [this] { return stopping_ || woken_; });
    }
  }
}

bool EventUploader::SendBatch(UploadBatch& batch) {
  EventFilter oldest;
  oldest.limit = def_.batchSize;
  const std::vector<LoggedEvent> events = log_.Read(oldest);
  if (events.empty()) return false;
  nlohmann::ordered_json body = {{"events", nlohmann::ordered_json::array()}};
  std::set<std::string> ids;
  for (const LoggedEvent& event : events) {
    body["events"].push_back(event.ToJson());
    ids.insert(event.id);
  }
  batch.sent = static_cast<int>(events.size());
  const HttpResponse response = HttpFetch({def_.url, body.dump(), def_.timeout, &cancel_});
  batch.status = response.status;
  if (!response.error.empty()) {
    batch.error = response.error;
    return true;
  }
  if (!response.ok()) {
    batch.error = "the collector answered " + std::to_string(response.status);
    return true;
  }
  const auto answer = nlohmann::json::parse(response.body, nullptr, false);
  if (!answer.is_object() || !answer.contains("acknowledged") || !answer["acknowledged"].is_array()) {
    batch.error = "the collector's answer has no list of acknowledged ids";
    return true;
  }
  // Only ids of this batch: whatever else the answer names is not ours to delete.
  std::vector<std::string> acknowledged;
  for (const auto& id : answer["acknowledged"])
    if (id.is_string() && ids.contains(id.get<std::string>())) acknowledged.push_back(id.get<std::string>());
  batch.acknowledged = log_.Delete(acknowledged);
  if (batch.acknowledged == 0) batch.error = "the collector acknowledged none of the batch";
  return true;
}

}  // namespace engine
