/*
 * Makes one blocking libcurl transfer, during which the callbacks fill the response on the
 * caller's stack. A failed transfer sets error and leaves status at 0, while an HTTP failure such
 * as 404 is an answer with an empty error, which ok() still rejects.
 */
#include "engine/services/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/services/retry_after.h"

namespace engine {
namespace {

size_t KeepBody(char* data, size_t size, size_t count, void* response) {
  // The body may come in several pieces, so each is appended. Returning a different count would
  // make libcurl abort the transfer.
  static_cast<HttpResponse*>(response)->body.append(data, size * count);
  return size * count;
}

size_t ReadHeader(char* data, size_t size, size_t count, void* response) {
  if (const auto seconds = RetryAfterSeconds(std::string_view(data, size * count)))
    static_cast<HttpResponse*>(response)->retryAfterSeconds = seconds;
  return size * count;
}

int CheckCancel(void* cancel, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto* flag = static_cast<const std::atomic<bool>*>(cancel);
  // A result other than 0 aborts the transfer, which then ends as an error.
  return flag && flag->load() ? 1 : 0;
}

}  // namespace

HttpResponse HttpFetch(const HttpRequest& request) {
  static std::once_flag initialised;
  // Global setup must happen once before handles are made, even when several threads make their
  // first request together.
  std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpResponse response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
  if (!curl) {
    response.error = "cannot start a transfer";
    return response;
  }
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps libcurl from using signals for timeouts, which do not suit a program with threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &KeepBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &response);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &ReadHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, &response);
  // Progress calls are off by default; without this CheckCancel would not run.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &CheckCancel);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, request.cancel);
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, &curl_slist_free_all);
  if (request.jsonBody) {
    headers.reset(curl_slist_append(nullptr, "Content-Type: application/json"));
    curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
    // libcurl does not copy the body, so the request must outlive the transfer. The explicit size
    // lets the body hold zero bytes.
    curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.jsonBody->data());
    curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.jsonBody->size()));
  }
  const CURLcode result = curl_easy_perform(c);
  if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
    // Part of a body may have arrived before the failure; it is dropped.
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
