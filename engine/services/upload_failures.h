// The log's view of the uploader: one line when a failure begins (its reason and when the
// next try comes), none for the retries that fail the same way, one when uploads work again.
#pragma once

#include <string>

#include "engine/services/event_batch.h"

namespace engine {

class UploadFailures {
 public:
  // Runs on the main thread, which owns the log, for each batch the uploader reports.
  void Report(const UploadBatch& batch);

 private:
  std::string failing_;  // the reason of the failure going on; empty while uploads work
};

}  // namespace engine
