// One HTTP(S) request: on libcurl, waited for where it is made (only for background
// threads); in the browser through its fetch, answered later on the main thread. Only
// http:// and https:// are ever reached, and the request gives up after its timeout. On
// libcurl redirects are not followed and the request gives up as soon as `cancel` is set.
#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace engine {

struct HttpRequest {
  std::string url;
  std::optional<std::string> jsonBody;  // POSTed as application/json; none: a GET
  double timeoutSeconds = 10;
  const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
  long status = 0;  // 0 when no answer came
  std::string body;
  std::string error;  // why the transfer failed; empty when an answer came
  std::optional<long> retryAfterSeconds;

  bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

// Waits for the answer: not in the browser, which cannot wait.
HttpResponse HttpFetch(const HttpRequest& request);

// Hands the answer to `onAnswer`: on libcurl before returning, as the form above; in the
// browser once it came, on the main thread. The browser reads no `cancel`: whoever made the
// request drops an answer that comes after it has gone.
void HttpFetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onAnswer);

}  // namespace engine
