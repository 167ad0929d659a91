// The analytics glue's start-up against a real remote-settings service on 127.0.0.1: the
// dependency check and the fetch run off the main thread, the completion back on it; the
// served pacing values land in the store, and a service that is down, slow or malformed
// leaves them as they were, with the log lines of each case.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/services/async_tasks.h"
#include "engine/services/remote_config.h"
#include "engine/services/worker_tasks.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/services/firebase_manager.h"
#include "tests/game/services/fake_services.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_http_server.h"

namespace inkwall {
namespace {

using namespace std::chrono_literals;

// Reports a missing dependency but otherwise keeps events like its base, so the start-up can be
// stopped before the fetch while the server itself would answer.
class UnavailableAnalytics : public FakeAnalytics {
 public:
  engine::DependencyStatus CheckDependencies() const override {
    return engine::DependencyStatus::UnavailableEventLog;
  }
};

class RemoteSettingsTest : public testing::Test {
 protected:
  RemoteSettingsTest() {
    engine::Log::SetStderr(false);
    engine::Prefs::Use(&store);
    engine::AsyncTasks::Use(&tasks);
    auto& s = server.server();
    s.Get("/served", [](const httplib::Request&, httplib::Response& res) {
      res.set_content(R"({"inter_time": 40, "inter_resume": 1})", "application/json");
    });
    s.Get("/500", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
    s.Get("/malformed",
          [](const httplib::Request&, httplib::Response& res) { res.set_content("{", "text/plain"); });
    s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
      std::this_thread::sleep_for(1500ms);
      res.set_content(R"({"inter_time": 1})", "application/json");
    });
    s.Get("/throttled", [](const httplib::Request&, httplib::Response& res) {
      res.status = 429;
      res.set_header("Retry-After", "60");
    });
    engine::Trace::SetSink([this](std::string_view type, const nlohmann::json& fields) {
      if (type == "remote_config") records.push_back(fields);
    });
  }
  ~RemoteSettingsTest() override {
    if (remote) remote->Cancel();
    scene.Clear();
    engine::Trace::SetSink({});
    engine::RemoteConfig::Use(nullptr);
    engine::Analytics::Use(nullptr);
    engine::AsyncTasks::Use(nullptr);
    engine::Prefs::Use(nullptr);
  }

  // Starts the glue against `url` and runs frames until the fetch is done (or 5 s pass).
  void StartAgainst(const std::string& url, engine::Analytics& analytics) {
    // The configuration and the analytics are installed before the component is created, because
    // its start-up uses both. Each call makes a new configuration, so nothing fetched for an
    // earlier address carries over.
    remote = std::make_unique<engine::RemoteConfig>(engine::RemoteConfigDef{url, 0.3, {}});
    engine::RemoteConfig::Use(remote.get());
    engine::Analytics::Use(&analytics);
    scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>();
    const auto end = std::chrono::steady_clock::now() + 5s;
    // Frames and network run on different clocks: a pass moves the game on by 1/60 s but takes
    // little more than the 1 ms of sleep, which gives the workers time to run. The 5 s limit is
    // real time, so a fetch that never completes fails the test instead of hanging it.
    do {
      const auto frame = std::chrono::steady_clock::now();
      engine::RunFrame(scene, kFrame);
      tasks.DrainMainThread();
      // The limit covers the frame and the drained completions. It is far below the 1.5 s of the
      // slow reply, so a fetch made on the main thread would be noticed there.
      EXPECT_LT(std::chrono::steady_clock::now() - frame, 50ms) << "a frame waited for the network";
      std::this_thread::sleep_for(1ms);
    } while (std::chrono::steady_clock::now() < end && !Finished());
    // The loop can stop as soon as the first record appears; one more frame and drain let work
    // still queued behind it finish before the test looks at the store.
    engine::RunFrame(scene, kFrame);
    tasks.DrainMainThread();
  }
  // Gives -1 for a key that was never stored, which no case here expects.
  int Stored(const char* key) const { return store.GetInt(key, -1); }
  // The fetch has completed, or the start-up stopped at the dependency check.
  bool Finished() const {
    if (!records.empty()) return true;
    for (const auto& line : log.lines)
      if (line.starts_with("Could not")) return true;
    return false;
  }

  // The worker's tasks use the server, the store, the analytics, the log and the remote
  // settings, so the tasks are declared after them and stop (abandoning a fetch) before any goes.
  test_support::TestHttpServer server;
  engine::MemoryStore store;
  FakeAnalytics analytics;
  test_support::LogCapture log;
  std::unique_ptr<engine::RemoteConfig> remote;
  engine::WorkerTasks tasks;
  engine::Scene scene;
  std::vector<nlohmann::json> records;
};

TEST_F(RemoteSettingsTest, ServedValuesLandInTheStoreAfterTheFetch) {
  StartAgainst(server.Url("/served"), analytics);
  EXPECT_EQ(Stored(Data::FIREBASE_REMOTE_CONFIG_TIME), 40);
  EXPECT_EQ(Stored(Data::FIREBASE_REMOTE_CONFIG_RESUME), 1);
  EXPECT_EQ(log.lines.front(), "Retching data...");
  bool ready = false;
  // The ready line may come after the fetch's own record, so it is awaited for up to 200 turns of
  // 5 ms, about a second. Only the queue is drained; no frames are needed.
  for (int i = 0; i < 200 && !ready; ++i, std::this_thread::sleep_for(5ms)) {
    tasks.DrainMainThread();
    for (const auto& line : log.lines)
      ready = ready || line.starts_with("Remote data loaded and ready (last fetch time ");
  }
  EXPECT_TRUE(ready);
  // One record for the fetch and one for each of the two served values, with the fetch first.
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records[0]["action"], "fetch");
  EXPECT_EQ(records[0]["status"], "success");
  EXPECT_EQ(records[1], (nlohmann::json{{"action", "apply"}, {"key", "inter_time"}, {"value", 40}}));
  EXPECT_EQ(engine::RemoteConfig::Current().GetLong("draw_theme"), 1) << "not served: its default stands";
}

TEST_F(RemoteSettingsTest, AServiceThatFailsLeavesTheStoredValuesWithItsLogLine) {
  struct Case {
    const char* path;
    const char* line;
  };
  // "/nothing-here" has no route and gets a 404, and "/malformed" succeeds with a body that is not
  // valid JSON; both end like a server error. The throttled line is matched by its beginning, as a
  // time follows it.
  for (const Case& c : {Case{"/500", "Fetch failed for unknown reason"},
                        Case{"/malformed", "Fetch failed for unknown reason"},
                        Case{"/slow", "Fetch failed for unknown reason"},
                        Case{"/nothing-here", "Fetch failed for unknown reason"},
                        Case{"/throttled", "Fetch throttled until "}}) {
    SCOPED_TRACE(c.path);
    // Every trace of the previous case is removed before the next start. A record or a "Could not"
    // line left over would make Finished() true at once, and a stored value left over would hide
    // whether the defaults were written again.
    scene.Clear();
    store.DeleteAll();
    log.lines.clear();
    records.clear();
    StartAgainst(server.Url(c.path), analytics);
    EXPECT_EQ(Stored(Data::FIREBASE_REMOTE_CONFIG_TIME), 25) << "the default stays";
    EXPECT_EQ(Stored(Data::FIREBASE_REMOTE_CONFIG_RESUME), 0);
    bool logged = false;
    for (const auto& line : log.lines) logged = logged || line.starts_with(c.line);
    EXPECT_TRUE(logged);
  }
}

// What the service serves is outside input: a value that is no whole number is ignored, one
// out of its range is taken as the nearer end, a throttle past a day is a day, and each is
// said in one log line with its key and why.
TEST_F(RemoteSettingsTest, ServedValuesOutOfRangeOrOfTheWrongTypeAreLoggedAndBounded) {
  struct Case {
    const char* served;
    int interTime, interResume;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {R"({"inter_time": 2.5, "inter_resume": "yes"})",
       25,
       0,
       {R"(remote settings: "inter_time" ignored: expected a whole number of 64 bits, got 2.5)",
        R"(remote settings: "inter_resume" ignored: expected a whole number of 64 bits, got "yes")"}},
      {R"({"inter_time": 99999999999, "inter_resume": 4294967296})",
       86400,
       1,
       {R"(remote settings: "inter_time" is 99999999999, outside 0 to 86400; 86400 is used)",
        R"(remote settings: "inter_resume" is 4294967296, outside 0 to 1; 1 is used)"}},
      {R"({"inter_time": -5, "inter_resume": 18446744073709551615})",
       0,
       0,
       {R"(remote settings: "inter_time" is -5, outside 0 to 86400; 0 is used)",
        R"(remote settings: "inter_resume" ignored: expected a whole number of 64 bits, got 18446744073709551615)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.served);
    // A path of its own for each: the server keeps the first handler of a path.
    const std::string path = "/odd" + std::to_string(&c - cases);
    server.server().Get(path, [&c](const httplib::Request&, httplib::Response& res) {
      res.set_content(c.served, "application/json");
    });
    scene.Clear();
    store.DeleteAll();
    log.lines.clear();
    records.clear();
    StartAgainst(server.Url(path), analytics);
    EXPECT_EQ(Stored(Data::FIREBASE_REMOTE_CONFIG_TIME), c.interTime);
    EXPECT_EQ(Stored(Data::FIREBASE_REMOTE_CONFIG_RESUME), c.interResume);
    for (const std::string& line : c.lines) EXPECT_EQ(log.Count(line), 1) << line;
  }
  server.server().Get("/forever", [](const httplib::Request&, httplib::Response& res) {
    res.status = 429;
    res.set_header("Retry-After", "9999999999");
  });
  scene.Clear();
  log.lines.clear();
  records.clear();
  StartAgainst(server.Url("/forever"), analytics);
  EXPECT_EQ(
      log.Count("remote settings: the service asked to wait 9999999999 s (Retry-After); waiting 86400 s, a "
                "day, instead"),
      1);
  bool throttled = false;
  for (const auto& line : log.lines) throttled = throttled || line.starts_with("Fetch throttled until ");
  EXPECT_TRUE(throttled);
}

// The server would answer with 40, so the stored 25 shows that it was not asked. The defaults are
// written even though the start-up stops at the dependency check.
TEST_F(RemoteSettingsTest, WithoutItsDependenciesNothingIsFetched) {
  UnavailableAnalytics unavailable;
  StartAgainst(server.Url("/served"), unavailable);
  // The whole log is compared: not even the line that announces a fetch may appear.
  EXPECT_EQ(log.lines,
            std::vector<std::string>{"Could not resolve all Firebase dependencies: UnavailableEventLog"});
  EXPECT_EQ(Stored(Data::FIREBASE_REMOTE_CONFIG_TIME), 25);
  EXPECT_TRUE(records.empty());
}

}  // namespace
}  // namespace inkwall
