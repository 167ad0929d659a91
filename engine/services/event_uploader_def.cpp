#include <algorithm>

#include "engine/services/event_uploader.h"

namespace engine {
namespace {

double BoundedDelay(double seconds) {
  // Written so that NaN too takes the shortest: every comparison with it is false.
  if (!(seconds >= EventUploaderDef::kShortestRetryDelay)) return EventUploaderDef::kShortestRetryDelay;
  return std::min(seconds, EventUploaderDef::kLongestRetryDelay);
}

}  // namespace

EventUploaderDef EventUploaderDef::Bounded() const {
  EventUploaderDef bounded = *this;
  bounded.batchSize = std::max(1, batchSize);
  bounded.retryDelay = BoundedDelay(retryDelay);
  bounded.maxRetryDelay = BoundedDelay(maxRetryDelay);
  return bounded;
}

}  // namespace engine
