/*
 * Runs one blocking exchange on a libcurl easy handle and turns whatever happens into an
 * HttpResponse. While curl_easy_perform runs, libcurl calls KeepBody and ReadHeader, which fill
 * one Receiving on the caller's stack, and CheckCancel; each of the three can stop the transfer.
 * HttpFetch then chooses the error text, putting a reason recorded by the callbacks before
 * libcurl's own.
 */
#include "engine/services/http_client.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <cmath>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/services/retry_after.h"

namespace engine {
namespace {

// The answer as it arrives, and what cut it short.
struct Receiving {
  HttpResponse response;
  size_t limit = 0;
  // Summed over all header lines, since libcurl hands them over one at a time and each alone may
  // be small.
  size_t headerBytes = 0;
  std::string cutShort;  // why the transfer was stopped here; empty while it goes on
};

// Returning less than it was given stops the transfer: a body past the bound is never kept.
size_t KeepBody(char* data, size_t size, size_t count, void* receiving) {
  auto& into = *static_cast<Receiving*>(receiving);
  const size_t bytes = size * count;
  // With a limit of 262144 and 262000 bytes kept, a piece of 200 is refused whole (262200), while
  // one of 144 just fits.
  if (into.response.body.size() + bytes > into.limit) {
    into.cutShort = AnswerTooLarge(into.limit);
    return 0;
  }
  into.response.body.append(data, bytes);
  return bytes;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* receiving) {
  auto& into = *static_cast<Receiving*>(receiving);
  const size_t bytes = size * count;
  into.headerBytes += bytes;
  if (into.headerBytes > HttpRequest::kHeaderLimit) {
    into.cutShort = fmt::format("the answer's headers are larger than {} bytes", HttpRequest::kHeaderLimit);
    return 0;
  }
  if (const auto seconds = RetryAfterSeconds(std::string_view(data, bytes)))
    into.response.retryAfterSeconds = seconds;
  return bytes;
}

// A nonzero return makes libcurl abort the transfer; a null flag means the request cannot be
// cancelled.
int CheckCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
  return flag && flag->load() ? 1 : 0;
}

}  // namespace

HttpResponse HttpFetch(const HttpRequest& request) {
  // Fetches may start on several threads at once: the first does the global setup while the others
  // wait for it.
  static std::once_flag initialised;
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  Receiving receiving;
  receiving.limit = request.limit();
  HttpResponse& response = receiving.response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.error = "cannot start a transfer";
    return response;
  }
  const double timeout = request.timeout();
  // At least a millisecond: 0 would be no timeout at all.
  const long timeoutMs = std::max(1L, std::lround(timeout * 1000));
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for its timeouts, which would be unsafe with several threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  // The whole exchange, not only the wait between two bytes.
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  // Refused before its body comes when the answer says its length.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(receiving.limit));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &KeepBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &receiving);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &receiving);
  // Progress reports are off by default, and without them CheckCancel would not be called.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, request.cancel);
  // libcurl keeps only a pointer to this list, so it has to live until the transfer is over.
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
  if (request.jsonBody) {
    headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.jsonBody->data());
    // The size is given because libcurl would otherwise measure the body up to its first zero
    // byte. The body is not copied either: `request` holds it throughout.
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.jsonBody->size()));
  }
  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) {
    if (!receiving.cutShort.empty())
      response.error = receiving.cutShort;
    else if (result == CURLE_FILESIZE_EXCEEDED)
      response.error = AnswerTooLarge(receiving.limit);
    else if (result == CURLE_OPERATION_TIMEDOUT)
      response.error = NoAnswerWithin(request.url, timeout);
    else
      response.error = curl_easy_strerror(result);
    // A failed transfer hands on no partial body, and its status stays 0, as it is read only after
    // success.
    response.body.clear();
    return response;
  }
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  return response;
}

void HttpFetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onAnswer) {
  onAnswer(HttpFetch(request));
}

}  // namespace engine
