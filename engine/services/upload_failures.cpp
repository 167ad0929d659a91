/*
 * Turns the batches' results into log lines by comparing each error with the one last logged.
 */
#include "engine/services/upload_failures.h"

#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

void UploadFailures::Report(const UploadBatch& batch) {
  if (batch.error.empty()) {
    if (!failing_.empty()) Log::Info(fmt::format("analytics: uploads to the collector work again"));
    failing_.clear();
    return;
  }
  // A different reason is logged even without a success in between.
  if (batch.error == failing_) return;
  failing_ = batch.error;
  Log::Warning(fmt::format("analytics: an upload to the collector failed: {}; next try in {:g} s",
                           batch.error, batch.retryIn));
}

}  // namespace engine
