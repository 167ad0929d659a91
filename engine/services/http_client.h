// One HTTP(S) request on libcurl, waited for where it is made: only for background
// threads. Only http:// and https:// are ever reached, redirects are not followed, and
// the request gives up after its timeout or as soon as `cancel` is set.
#pragma once

#include <atomic>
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

HttpResponse HttpFetch(const HttpRequest& request);

}  // namespace engine
