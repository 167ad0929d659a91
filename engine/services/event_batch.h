// One batch of the event log on its way to the collector: the request's body made of the
// oldest events, and what the collector's answer makes of them, since only the events it
// acknowledged leave the log.
//
// The collector takes POST {"events": [event, ...]} (each as LoggedEvent::ToJson) and
// answers 2xx with {"acknowledged": [id, ...]}, the ids it has kept. An event's id is
// unique, so a collector that sees one twice (its answer was lost) can tell.
#pragma once

#include <set>
#include <string>

#include "engine/services/event_log.h"
#include "engine/services/http_client.h"

namespace engine {

// What became of one batch.
struct UploadBatch {
  int sent = 0;
  int acknowledged = 0;
  long status = 0;     // the collector's answer; 0 when none came
  std::string error;   // empty when the collector answered as it should
  double retryIn = 0;  // seconds until the next try after a failure
};

class EventBatch {
 public:
  // The oldest `limit` events of `log`; when the log cannot be read, an empty batch and
  // the reason in `report`.
  static EventBatch Oldest(EventLog& log, int limit, UploadBatch& report);

  bool empty() const { return ids_.empty(); }
  int size() const { return static_cast<int>(ids_.size()); }
  const std::string& body() const { return body_; }

  // Reads the collector's answer into `report` (what was sent, acknowledged, or why it
  // failed) and deletes the acknowledged events of this batch from `log`.
  void Settle(EventLog& log, const HttpResponse& response, UploadBatch& report) const;

 private:
  std::string body_;
  std::set<std::string> ids_;
};

}  // namespace engine
