#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/split_text.h"
#include "engine/services/http_client.h"
#include "engine/services/retry_after.h"

namespace engine {
namespace {

// What a request in flight keeps until its answer, the body among it: the browser reads the
// request's body and headers where they are when it sends it, which may be after
// emscripten_fetch has returned.
struct InFlight {
  std::function<void(const HttpResponse&)> onAnswer;
  std::string url;
  double timeoutSeconds = 0;
  size_t limit = 0;
  double started = 0;  // ms, the browser's clock
  std::optional<std::string> body;
};

constexpr const char* kJsonHeaders[] = {"Content-Type", "application/json", nullptr};

bool ReachesTheWeb(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

std::optional<long> RetryAfterOf(emscripten_fetch_t* fetch) {
  std::string headers(emscripten_fetch_get_response_headers_length(fetch) + 1, '\0');
  emscripten_fetch_get_response_headers(fetch, headers.data(), headers.size());
  for (std::string_view line : SplitText(headers.c_str(), "\r\n", EmptyPieces::Skip))
    if (const auto seconds = RetryAfterSeconds(line)) return seconds;
  return std::nullopt;
}

// An answer came (any status), or none did: status 0. A fetch whose userData is gone is
// being closed by Progress, which answers for it.
void Finished(emscripten_fetch_t* fetch) {
  if (!fetch->userData) return;
  std::unique_ptr<InFlight> request(static_cast<InFlight*>(fetch->userData));
  HttpResponse response;
  response.status = fetch->status;
  if (response.status == 0) {
    const double seconds = (emscripten_get_now() - request->started) / 1000;
    response.error =
        seconds >= request->timeoutSeconds
            ? NoAnswerWithin(request->url, request->timeoutSeconds)
            : fmt::format("cannot reach {} (the network, or the browser refused it)", request->url);
  } else if (fetch->numBytes > request->limit) {
    // Came whole before any progress report could stop it.
    response.status = 0;
    response.error = AnswerTooLarge(request->limit);
  } else {
    if (fetch->data) response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    response.retryAfterSeconds = RetryAfterOf(fetch);
  }
  emscripten_fetch_close(fetch);
  request->onAnswer(response);
}

// As the body arrives: past the bound (or announced past it) the transfer stops there.
void Progress(emscripten_fetch_t* fetch) {
  auto* request = static_cast<InFlight*>(fetch->userData);
  if (!request) return;
  const uint64_t arrived = fetch->dataOffset + fetch->numBytes;
  if (arrived <= request->limit && fetch->totalBytes <= request->limit) return;
  std::unique_ptr<InFlight> owned(request);
  fetch->userData = nullptr;
  // Closing a fetch leaves the browser's own request running (it would go on filling memory
  // and later write into the closed fetch), so that request is aborted first. Aborted, it
  // is done, and closing it calls no handler.
  EM_ASM(
      {
        var xhr = Fetch.xhrs[$0 - 1];
        if (xhr) xhr.abort();
      },
      fetch->id);
  emscripten_fetch_close(fetch);
  HttpResponse response;
  response.error = AnswerTooLarge(owned->limit);
  owned->onAnswer(response);
}

}  // namespace

void HttpFetch(const HttpRequest& request, std::function<void(const HttpResponse&)> onAnswer) {
  if (!ReachesTheWeb(request.url)) {
    HttpResponse refused;
    refused.error = fmt::format("only http:// and https:// addresses are reached, not {}", request.url);
    onAnswer(refused);
    return;
  }
  auto inFlight =
      std::make_unique<InFlight>(InFlight{std::move(onAnswer), request.url, request.timeout(),
                                          request.limit(), emscripten_get_now(), request.jsonBody});
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, request.jsonBody ? "POST" : "GET");
  // Straight to the network: never an answer kept in the browser's storage from before.
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_REPLACE;
  // The browser's timeout is for the whole exchange; at least a millisecond, since 0 is none.
  attributes.timeoutMSecs = std::max(1UL, static_cast<unsigned long>(inFlight->timeoutSeconds * 1000));
  if (inFlight->body) {
    attributes.requestHeaders = kJsonHeaders;
    attributes.requestData = inFlight->body->data();
    attributes.requestDataSize = inFlight->body->size();
  }
  attributes.onsuccess = &Finished;
  attributes.onerror = &Finished;
  attributes.onprogress = &Progress;
  attributes.userData = inFlight.release();
  emscripten_fetch(&attributes, request.url.c_str());
}

}  // namespace engine
