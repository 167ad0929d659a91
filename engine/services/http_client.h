// One HTTP(S) request: on libcurl, waited for where it is made (only for background
// threads); in the browser through its fetch, answered later on the main thread. Only
// http:// and https:// are ever reached. The whole exchange, from connecting to the last
// byte, gives up after its timeout, and an answer longer than its bound is cut off as it
// arrives rather than kept. On libcurl redirects are not followed and the request gives up
// as soon as `cancel` is set.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
  // The range of a timeout; one outside it is taken as the nearer end (a timeout of 0
  // would be none at all to the transfer library).
  static constexpr double kShortestTimeout = 0.001;
  static constexpr double kLongestTimeout = 60;
  // The range of an answer's bound on its body, in bytes.
  static constexpr size_t kSmallestAnswerLimit = 1024;
  static constexpr size_t kLargestAnswerLimit = 4 * 1024 * 1024;
  static constexpr size_t kDefaultAnswerLimit = 256 * 1024;
  // The answer's headers, all together: far more than any service sends.
  static constexpr size_t kHeaderLimit = 64 * 1024;

  std::string url;
  std::optional<std::string> jsonBody;  // POSTed as application/json; none: a GET
  double timeoutSeconds = 10;
  const std::atomic<bool>* cancel = nullptr;
  size_t answerLimit = kDefaultAnswerLimit;

  // The timeout and the answer's bound, each within its range.
  double timeout() const;
  size_t limit() const;
};

struct HttpResponse {
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why the transfer failed; empty when an answer came
  std::optional<long> retryAfterSeconds;

  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// What a refusal of an answer says: "the answer is larger than 262144 bytes".
std::string AnswerTooLarge(size_t limit);
// "no complete answer from <url> within 0.3 s".
std::string NoAnswerWithin(const std::string& url, double seconds);

// Waits for the answer: not in the browser, which cannot wait.
HttpResponse HttpFetch(const HttpRequest& request);

// Hands the answer to `onAnswer`: on libcurl before returning, as the form above; in the
// browser once it came, on the main thread. The browser reads no `cancel`: whoever made the
// request drops an answer that comes after it has gone.
void HttpFetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onAnswer);

}  // namespace engine
