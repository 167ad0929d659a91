/*
 * Turns the oldest logged events into one request body and turns the collector's answer into
 * deletions. Oldest reads the events and remembers their ids beside the JSON. Settle runs once the
 * request has ended, checks the answer step by step and stops at the first fault, so events leave
 * the log only after a well-formed acknowledgement.
 */
#include "engine/services/event_batch.h"

#include <vector>

#include "engine/core/parse_json.h"
#include "engine/store/store_error.h"

namespace engine {

EventBatch EventBatch::Oldest(EventLog& log, int limit, UploadBatch& report) {
  EventFilter oldest;
  oldest.limit = limit;
  std::vector<LoggedEvent> events;
  try {
    events = log.Read(oldest).events;
  } catch (const StoreError& e) {
    report.error = e.what();
    return {};
  }
  EventBatch batch;
  nlohmann::ordered_json body = {{"events", nlohmann::ordered_json::array()}};
  for (const LoggedEvent& event : events) {
    body["events"].push_back(event.ToJson());
    batch.ids_.insert(event.id);
  }
  batch.body_ = body.dump();
  return batch;
}

void EventBatch::Settle(EventLog& log, const HttpResponse& response, UploadBatch& report) const {
  // Filled in before any check, so a failed batch still reports its size.
  report.sent = size();
  report.status = response.status;
  if (!response.error.empty()) {
    report.error = response.error;
    return;
  }
  if (!response.ok()) {
    report.error = "the collector answered " + std::to_string(response.status);
    return;
  }
  // The collector's answer is outside JSON like any: parsed with the depth bound.
  const Result<nlohmann::json> parsed = ParseJson(response.body);
  if (!parsed) {
    report.error = "the collector's answer is not JSON: " + parsed.reason();
    return;
  }
  const nlohmann::json& answer = *parsed;
  if (!answer.is_object() || !answer.contains("acknowledged") || !answer["acknowledged"].is_array()) {
    report.error = "the collector's answer has no list of acknowledged ids";
    return;
  }
  // Only ids of this batch: whatever else the answer names is not ours to delete.
  std::vector<std::string> acknowledged;
  for (const auto& id : answer["acknowledged"])
    if (id.is_string() && ids_.contains(id.get<std::string>())) acknowledged.push_back(id.get<std::string>());
  report.acknowledged = log.Delete(acknowledged);
  // Without an error here the uploader would count this as success and send the same oldest events
  // again with no delay.
  if (report.acknowledged == 0) report.error = "the collector acknowledged none of the batch";
}

}  // namespace engine
