// A frame's cost while the remote settings are being fetched from a service that takes
// seconds to answer (on 127.0.0.1), against one with no fetch at all: the fetch runs off
// the main thread and, as in a window, no frame waits for it, so the two should not differ
// (Release build: ./dev.sh bench Frame). Each fails unless the fetch was in flight, or not
// asked for, over every frame it measured.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/services/remote_config.h"
#include "game/boot/game_content.h"
#include "game/boot/game_session.h"

namespace {

using namespace std::chrono_literals;

bool FetchInFlight() {
  return engine::RemoteConfig::Current().info().lastFetchStatus == engine::FetchStatus::Pending;
}

void BM_FrameWhileFetching(benchmark::State& state) {
  engine::Log::SetStderr(false);
  const bool fetching = state.range(0) != 0;
  httplib::Server slow;
  std::atomic<bool> ending = false;
  slow.Get("/settings", [&](const httplib::Request&, httplib::Response& res) {
    for (int i = 0; i < 300 && !ending; ++i) std::this_thread::sleep_for(10ms);
    res.set_content(R"({"inter_time": 30})", "application/json");
  });
  const int port = slow.bind_to_any_port("127.0.0.1");
  std::thread serving([&] { slow.listen_after_bind(); });

  const auto content = inkwall::LoadGameContent(INKWALL_CONTENT_DIR);
  inkwall::ServiceSettings settings = inkwall::ServiceSettings::Load(
      std::filesystem::path(INKWALL_CONTENT_DIR) / inkwall::ServiceSettings::kFileName, std::nullopt);
  settings.remoteSettings.url = fetching ? "http://127.0.0.1:" + std::to_string(port) + "/settings" : "";
  settings.remoteSettings.timeout = 5;
  engine::EngineOptions options;
  options.headless = true;
  {
    inkwall::GameSession session(*content, options, {.playerData = false}, &settings, inkwall::Opening::Game,
                                 inkwall::BackgroundWork::Unwaited);
    session.PlayLevel(0);
    // Measured once the request is out and waiting for its answer.
    for (int i = 0; fetching && i < 2000 && !FetchInFlight(); ++i) std::this_thread::sleep_for(1ms);
    const bool inFlightBefore = FetchInFlight();
    for (auto _ : state) session.loop().Frame();
    if (inFlightBefore != fetching || FetchInFlight() != fetching)
      state.SkipWithError(fetching ? "the fetch was not in flight over every measured frame"
                                   : "a fetch was in flight without an address to fetch from");
    ending = true;
  }
  slow.stop();
  serving.join();
}
// Fewer frames than the service takes to answer: every measured frame has the fetch in flight.
BENCHMARK(BM_FrameWhileFetching)->Arg(1)->Arg(0)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
