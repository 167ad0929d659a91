// A frame's cost while the remote settings are being fetched from a service that takes
// seconds to answer (on 127.0.0.1), against one with no fetch at all: the fetch runs off
// the main thread, so the two should not differ (Release build: ./dev.sh bench Frame).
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
    inkwall::GameSession session(*content, options, {.playerData = false}, &settings);
    session.PlayLevel(0);
    // Measured once the request is out and waiting for its answer.
    for (int i = 0; fetching && i < 2000 &&
                    engine::RemoteConfig::Current().info().lastFetchStatus != engine::FetchStatus::Pending;
         ++i)
      std::this_thread::sleep_for(1ms);
    for (auto _ : state) session.loop().Frame();
    state.counters["pending"] =
        engine::RemoteConfig::Current().info().lastFetchStatus == engine::FetchStatus::Pending ? 1 : 0;
  }
  ending = true;
  slow.stop();
  serving.join();
}
// Fewer frames than the service takes to answer: every measured frame has the fetch in flight.
BENCHMARK(BM_FrameWhileFetching)->Arg(1)->Arg(0)->Iterations(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
