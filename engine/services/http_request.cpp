#include <fmt/format.h>

#include <algorithm>

#include "engine/services/http_client.h"

namespace engine {

double HttpRequest::timeout() const {
  // Written so that NaN too takes the shortest: every comparison with it is false.
  if (!(timeoutSeconds >= kShortestTimeout)) return kShortestTimeout;
  return std::min(timeoutSeconds, kLongestTimeout);
}

size_t HttpRequest::limit() const {
  return std::clamp(answerLimit, kSmallestAnswerLimit, kLargestAnswerLimit);
}

std::string AnswerTooLarge(size_t limit) { return fmt::format("the answer is larger than {} bytes", limit); }

std::string NoAnswerWithin(const std::string& url, double seconds) {
  return fmt::format("no complete answer from {} within {} s", url, seconds);
}

}  // namespace engine
