// The uploader and the remote settings against a real HTTP server on 127.0.0.1: up, down,
// slow, answering 500, 429 or malformed JSON, closing mid-body. Every wait is bounded.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <utility>

#include "engine/services/event_log.h"
#include "engine/services/event_uploader.h"
#include "engine/services/http_client.h"
#include "engine/services/remote_config.h"
#include "engine/services/retry_after.h"
#include "engine/services/worker_tasks.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_http_server.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using test_support::TempFolder;
using test_support::TestHttpServer;

// Polls `done` until it holds or the time is up; says whether it held.
template <class F>
bool Eventually(F done, std::chrono::milliseconds limit = 10s) {
  // The steady clock keeps the limit true even if the system's time is changed during the wait.
  for (const auto end = std::chrono::steady_clock::now() + limit; std::chrono::steady_clock::now() < end;
       std::this_thread::sleep_for(5ms))
    if (done()) return true;
  // One last look after the time is up, for a condition that came to hold during the final sleep.
  return done();
}

// A port nothing listens on: one a server had, after it stopped.
int DeadPort() {
  // The server stops when this function returns, so a connection to the port is refused at once
  // instead of waiting for a timeout.
  TestHttpServer gone;
  return gone.port();
}

// Ids run from "run-0" and are unique within one call only, so a folder can be filled once. The
// log is closed on return, before an uploader opens the folder.
void AppendEvents(const std::filesystem::path& folder, int count) {
  EventLog log(folder);
  for (int i = 0; i < count; ++i) {
    LoggedEvent e;
    e.id = "run-" + std::to_string(i);
    e.name = "start_level_" + std::to_string(i);
    e.run = "run";
    log.Append(e);
  }
}

TEST(HttpFetch, ReachesOnlyTheWebsSchemesAndGivesUpAfterItsTimeout) {
  TestHttpServer server;
  // The answer takes 1.5 s, the fetch may wait 0.2 s and the check allows 1 s, so only the timeout
  // can end the fetch in time.
  server.server().Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(1500ms);
    res.set_content("{}", "application/json");
  });
  const auto start = std::chrono::steady_clock::now();
  const HttpResponse slow = HttpFetch({server.Url("/slow"), std::nullopt, 0.2, nullptr});
  // A fetch that gets no answer reports it in the error field and does not throw.
  EXPECT_FALSE(slow.error.empty());
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_FALSE(HttpFetch({"file:///etc/hostname", std::nullopt, 1, nullptr}).error.empty());
}

// Header lines as they arrive, their line ends kept: the name in any case, the seconds
// with spaces about them; a date, another header or no number leaves the wait to the caller.
TEST(RetryAfterSeconds, ReadsSecondsFromItsOwnHeaderLineOnly) {
  // A negative number counts as no number, and one too large for a long becomes the largest long
  // instead of wrapping round. A line cut off within the header's name is no match.
  const std::pair<const char*, std::optional<long>> cases[] = {
      {"Retry-After: 120\r\n", 120},
      {"retry-after:7", 7},
      {"RETRY-AFTER:   30  \r\n", 30},
      {"Retry-After: Wed, 21 Oct 2026 07:28:00 GMT\r\n", std::nullopt},
      {"Retry-After: \r\n", std::nullopt},
      {"Content-Type: application/json\r\n", std::nullopt},
      {"Retry-Aft", std::nullopt},
      {"Retry-After: -5", std::nullopt},
      {"Retry-After: 99999999999999999999999", std::numeric_limits<long>::max()},
  };
  for (const auto& [line, seconds] : cases) EXPECT_EQ(RetryAfterSeconds(line), seconds) << line;
}

// Batches of ten split 47 events into 10, 10, 10, 10 and 7. Odd requests fail and even ones
// succeed, so each batch goes out twice, which makes ten reports.
TEST(EventUploader, DeliversEachEventOnceThoughTheCollectorFailsHalfTheBatches) {
  TempFolder folder;
  AppendEvents(folder.path(), 47);
  TestHttpServer collector;
  // The server's handler, the uploader's reports and the test run on different threads, so what
  // they share is guarded by this mutex.
  std::mutex mutex;
  std::map<std::string, int> received;
  int batches = 0;
  collector.server().Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    // A failed request returns before anything is counted, so the map holds acknowledged
    // deliveries only and a retry does not look like a duplicate.
    if (++batches % 2 == 1) {
      res.status = 500;
      return;
    }
    nlohmann::json acknowledged = nlohmann::json::array();
    const auto batch = nlohmann::json::parse(req.body);
    for (const auto& event : batch["events"]) {
      ++received[event["id"].get<std::string>()];
      acknowledged.push_back(event["id"]);
    }
    res.set_content(nlohmann::json{{"acknowledged", acknowledged}}.dump(), "application/json");
  });
  std::vector<UploadBatch> reports;
  {
    // The settings in order: address, events in a batch, first wait before a retry, longest wait,
    // and timeout, all times in seconds.
    EventUploader uploader(folder.path(), {collector.Url("/events"), 10, 0.01, 0.05, 5},
                           [&](const UploadBatch& b) {
                             std::lock_guard lock(mutex);
                             reports.push_back(b);
                           });
    // Acknowledged events are deleted from the log, so an empty log means that all were delivered.
    // The count is read through a second log on the folder while the uploader is at work.
    ASSERT_TRUE(Eventually([&] { return EventLog(folder.path()).Count() == 0; }));
  }
  // The results are read without the lock, which relies on the uploader making no more reports
  // once it has been destroyed.
  ASSERT_EQ(received.size(), 47u);
  for (const auto& [id, times] : received) EXPECT_EQ(times, 1) << id;
  ASSERT_EQ(reports.size(), 10u) << "five batches of up to ten, each failing once first";
  // Reports come in pairs: 0 is the first batch failing and 1 its successful retry, so 9 is the
  // retry of the last batch with the 7 events left over.
  EXPECT_EQ(reports[0].status, 500);
  EXPECT_EQ(reports[0].acknowledged, 0);
  EXPECT_EQ(reports[1].acknowledged, 10);
  EXPECT_EQ(reports[9].sent, 7);
}

TEST(EventUploader, KeepsWhatTheCollectorDidNotAcknowledgeAndWaitsLongerEachTime) {
  struct Case {
    // The text also picks the address further down, where it is compared with "down"; the two must
    // be changed together.
    const char* what;
    std::function<void(httplib::Server&)> serve;
  };
  const std::vector<Case> cases = {
      {"down", [](httplib::Server&) {}},
      {"malformed",
       [](httplib::Server& s) {
         s.Post("/events",
                [](const httplib::Request&, httplib::Response& res) { res.set_content("{", "text/plain"); });
       }},
      {"acknowledges others",
       [](httplib::Server& s) {
         // Well-formed JSON with status 200, yet the id is none of those sent. This too must count
         // as a failure, or the uploader would go on without its longer waits.
         s.Post("/events", [](const httplib::Request&, httplib::Response& res) {
           res.set_content(R"({"acknowledged": ["someone-else"]})", "application/json");
         });
       }},
      {"closes mid-body",
       [](httplib::Server& s) {
         s.Post("/events", [](const httplib::Request&, httplib::Response& res) {
           res.set_header("Content-Length", "100");
           // The header promises 100 bytes, but the provider writes 6 and returns false, which
           // ends the connection in the middle of the body.
           res.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
             sink.write(R"({"ackn)", 6);
             return false;
           });
         });
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    AppendEvents(folder.path(), 3);
    TestHttpServer collector;
    c.serve(collector.server());
    const std::string url = std::string(c.what) == "down"
                                ? "http://127.0.0.1:" + std::to_string(DeadPort()) + "/events"
                                : collector.Url("/events");
    std::mutex mutex;
    std::vector<double> retries;
    {
      // The wait doubles from 0.02 to 0.04 and 0.08 s; the next doubling, 0.16, is held at the
      // longest wait of 0.08. Four reports are enough to see both the growth and the limit.
      EventUploader uploader(folder.path(), {url, 10, 0.02, 0.08, 1}, [&](const UploadBatch& b) {
        std::lock_guard lock(mutex);
        EXPECT_FALSE(b.error.empty());
        retries.push_back(b.retryIn);
      });
      ASSERT_TRUE(Eventually([&] {
        std::lock_guard lock(mutex);
        return retries.size() >= 4;
      }));
    }
    EXPECT_EQ(EventLog(folder.path()).Count(), 3) << "nothing acknowledged, nothing deleted";
    EXPECT_DOUBLE_EQ(retries[0], 0.02);
    EXPECT_DOUBLE_EQ(retries[1], 0.04);
    EXPECT_DOUBLE_EQ(retries[2], 0.08);
    EXPECT_DOUBLE_EQ(retries[3], 0.08) << "up to the longest wait";
  }
}

// Answers a hostile server gives: each is cut off, refused or bounded where it arrives, so
// that a run ends by itself with its memory bounded whatever the server sends.
struct HostileAnswer {
  // Not only a label: the tests compare it with "no answer at all" and "a huge Retry-After" to
  // treat those two cases apart, so renaming one here means changing it there.
  const char* what;
  // The flag tells an answer that is still holding back to finish, so that its handler does not
  // keep the server busy after the client has given up.
  std::function<void(httplib::Response&, const std::atomic<bool>& released)> answer;
  const char* error;  // part of the refusal
};

std::vector<HostileAnswer> HostileAnswers() {
  return {
      {"a 2 GB body",
       [](httplib::Response& res, const std::atomic<bool>&) {
         // The body is made in pieces of at most 64 KiB because server and client share one
         // process: a body built whole would itself raise the peak memory that the tests measure.
         res.set_content_provider(size_t{2} << 30, "application/json",
                                  [](size_t, size_t length, httplib::DataSink& sink) {
                                    const std::string chunk(std::min<size_t>(length, 64 * 1024), ' ');
                                    return sink.write(chunk.data(), chunk.size());
                                  });
       },
       "the answer is larger than 262144 bytes"},
      {"a body that never ends",
       [](httplib::Response& res, const std::atomic<bool>&) {
         // A chunked body announces no length, so only counting the bytes as they arrive can stop
         // it. The write's result is passed back, which ends the provider once the client has
         // closed the connection.
         res.set_chunked_content_provider("application/json", [](size_t, httplib::DataSink& sink) {
           const std::string chunk(64 * 1024, ' ');
           return sink.write(chunk.data(), chunk.size());
         });
       },
       "the answer is larger than 262144 bytes"},
      {"20 MB of brackets",
       [](httplib::Response& res, const std::atomic<bool>&) {
         // These brackets would also break the nesting bound; the expected text shows that the
         // size is checked first, before anything is parsed.
         res.set_content(std::string(20'000'000, '['), "application/json");
       },
       "the answer is larger than 262144 bytes"},
      {"brackets nested past the bound",
       [](httplib::Response& res, const std::atomic<bool>&) {
         // 200,000 bytes are under the size bound of 262,144, so this answer arrives whole and it
         // is the parser's depth bound that must refuse it.
         res.set_content(std::string(200'000, '['), "application/json");
       },
       "nested more than 256 deep"},
      {"headers without end",
       [](httplib::Response& res, const std::atomic<bool>&) {
         // A hundred headers of over 1000 bytes each make more than 100,000 bytes, past the bound
         // of 65,536, while the body itself is harmless.
         for (int i = 0; i < 100; ++i)
           res.set_header("X-Filler-" + std::to_string(i), std::string(1000, 'h'));
         res.set_content("{}", "application/json");
       },
       "the answer's headers are larger than 65536 bytes"},
      {"a huge Retry-After",
       [](httplib::Response& res, const std::atomic<bool>&) {
         res.status = 429;
         // About 317 years. The remote settings hold this to a day, while the uploader must still
         // deliver within the ten seconds Eventually allows.
         res.set_header("Retry-After", "9999999999");
       },
       "429"},
      {"no answer at all",
       [](httplib::Response& res, const std::atomic<bool>& released) {
         // Silent for up to 500 times 10 ms, five seconds in all, but looking at the flag at each
         // turn so that the handler can end early.
         for (int i = 0; i < 500 && !released; ++i) std::this_thread::sleep_for(10ms);
         res.set_content("{}", "application/json");
       },
       "no complete answer from"},
  };
}

// The peak memory of the whole test program so far, in MB.
long PeakMegabytes() {
  // Linux gives ru_maxrss in KiB, hence the division. The peak never falls, so a difference of two
  // readings shows only growth beyond the highest use so far.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

// The collector answers the first batches hostilely and then as it should. The timeout set
// (a tenth of a millisecond) is below the shortest, which is taken instead of none at all.
TEST(EventUploader, DeliversEachEventOnceAfterHostileAnswersEachCutOffWhereItArrives) {
  for (const HostileAnswer& hostile : HostileAnswers()) {
    SCOPED_TRACE(hostile.what);
    const long before = PeakMegabytes();
    TempFolder folder;
    // Twelve events in batches of five go out as 5, 5 and 2, so a refused batch still has others
    // waiting behind it.
    AppendEvents(folder.path(), 12);
    TestHttpServer collector;
    const bool silent = std::string(hostile.what) == "no answer at all";
    std::atomic<bool> released = false;
    // A silent collector stays silent until the uploader that gives up on it has gone: an
    // answer it was too quick to wait for would be a second delivery.
    std::atomic<bool> recovered = !silent;
    std::mutex mutex;
    std::map<std::string, int> acknowledgedTimes;
    // Two hostile answers in a row, so that the retry of a refused batch meets one as well.
    int hostileLeft = 2;
    collector.server().Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
      bool hostileNow = false;
      {
        // The lock covers the decision alone. The silent answer can last seconds, and the report
        // that releases it needs this same mutex, so holding it while answering would keep the
        // release from coming.
        std::lock_guard lock(mutex);
        // The choice is made as the request arrives: one from the uploader that gave up stays
        // hostile even if its handler finishes after the collector has recovered, and so
        // acknowledges nothing.
        hostileNow = hostileLeft > 0 || !recovered;
        if (hostileLeft > 0) --hostileLeft;
      }
      if (hostileNow) {
        hostile.answer(res, released);
        return;
      }
      nlohmann::json acknowledged = nlohmann::json::array();
      const auto batch = nlohmann::json::parse(req.body);
      for (const auto& event : batch["events"]) {
        std::lock_guard lock(mutex);
        ++acknowledgedTimes[event["id"].get<std::string>()];
        acknowledged.push_back(event["id"]);
      }
      res.set_content(nlohmann::json{{"acknowledged", acknowledged}}.dump(), "application/json");
    });
    std::vector<UploadBatch> reports;
    {
      EventUploader uploader(folder.path(), {collector.Url("/events"), 5, 0.01, 0.02, silent ? 0.0001 : 5},
                             [&](const UploadBatch& b) {
                               std::lock_guard lock(mutex);
                               reports.push_back(b);
                               // Two reports mean that both hostile answers have been given up on,
                               // so handlers that are still silent may finish.
                               if (reports.size() == 2) released = true;
                             });
      if (silent) {
        // The shortest timeout gives up at once; the collector is then given a usable one.
        ASSERT_TRUE(Eventually([&] {
          std::lock_guard lock(mutex);
          return reports.size() >= 2;
        }));
      } else {
        ASSERT_TRUE(Eventually([&] { return EventLog(folder.path()).Count() == 0; }));
      }
    }
    if (silent) {
      // Set only after the first uploader has been destroyed at the end of the block above. From
      // here on requests are acknowledged, and the new uploader has five seconds to wait for its
      // answers.
      recovered = true;
      EventUploader patient(folder.path(), {collector.Url("/events"), 5, 0.01, 0.02, 5});
      ASSERT_TRUE(Eventually([&] { return EventLog(folder.path()).Count() == 0; }));
    }
    // The collector is still running at this point, so the shared results are read under the lock.
    std::lock_guard lock(mutex);
    ASSERT_GE(reports.size(), 2u);
    EXPECT_NE(reports[0].error.find(hostile.error), std::string::npos) << reports[0].error;
    EXPECT_EQ(reports[0].acknowledged, 0);
    ASSERT_EQ(acknowledgedTimes.size(), 12u);
    for (const auto& [id, times] : acknowledgedTimes) EXPECT_EQ(times, 1) << id;
    // The limit leaves room for what the server side itself allocates, such as the 20 MB body, but
    // not for a client that keeps the 2 GB one.
    EXPECT_LT(PeakMegabytes() - before, 200) << "the answer was kept, not cut off";
  }
}

// The same answers from the remote-settings service: each fetch ends by itself, fails with
// what and how much, keeps nothing of the answer, and the next fetch from a service that has
// recovered succeeds. A throttle past a day is a day, and said so.
TEST(RemoteConfig, HostileAnswersFailTheFetchWithWhatAndHowMuchAndTheNextOneSucceeds) {
  for (const HostileAnswer& hostile : HostileAnswers()) {
    SCOPED_TRACE(hostile.what);
    const long before = PeakMegabytes();
    TestHttpServer service;
    // Both flags are set by the test and read on the server's threads, hence atomics.
    std::atomic<bool> released = false;
    std::atomic<bool> recovered = false;
    service.server().Get("/settings", [&](const httplib::Request&, httplib::Response& res) {
      if (recovered)
        res.set_content(R"({"inter_time": 31})", "application/json");
      else
        hostile.answer(res, released);
    });
    const bool silent = std::string(hostile.what) == "no answer at all";
    // The settings are the address, the timeout in seconds and the folder for activated values,
    // left empty here so that no case finds values from another.
    RemoteConfig remote({service.Url("/settings"), silent ? 0.0001 : 5, {}});
    const auto start = std::chrono::steady_clock::now();
    // Fetch returns only when the attempt is over. An age of zero accepts no cached answer, so the
    // service is asked unless a throttle forbids it.
    remote.Fetch(0s);
    // Released only after Fetch has returned, so a silent service cannot have helped it to end;
    // the handler can then finish and let the server stop.
    released = true;
    // Below the usual timeout of five seconds, so an endless answer must have been ended by its
    // size and not by the clock.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
    const FetchInfo info = remote.info();
    EXPECT_EQ(info.lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(remote.GetLong("inter_time"), std::nullopt);
    EXPECT_LT(PeakMegabytes() - before, 200) << "the answer was kept, not cut off";
    // Set before the throttled case fetches again: the service would now answer with settings, so
    // a second Throttled can only come from the client keeping its own wait.
    recovered = true;
    if (std::string(hostile.what) == "a huge Retry-After") {
      EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
      const auto left = info.throttledEndTime - std::chrono::system_clock::now();
      EXPECT_GT(left, 23h);
      // The end was set a moment before this reading, so what is left can be a little under a day
      // but not over it.
      EXPECT_LE(left, 24h);
      EXPECT_NE(info.notice.find("9999999999 s"), std::string::npos) << info.notice;
      remote.Fetch(0s);
      EXPECT_EQ(remote.info().lastFetchFailureReason, FetchFailureReason::Throttled)
          << "a day, not 300 years";
      continue;
    }
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_NE(info.error.find(hostile.error), std::string::npos) << info.error;
    // A new client is used because the silent case's timeout is too short for any answer.
    RemoteConfig again({service.Url("/settings"), 5, {}});
    again.Fetch(0s);
    EXPECT_EQ(again.info().lastFetchStatus, FetchStatus::Success);
  }
}

// An answer's bound is a setting: a larger one takes what a smaller one refuses.
TEST(HttpFetch, TakesAnAnswerUpToItsBoundAndNoMore) {
  TestHttpServer server;
  server.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
    // 300,000 bytes are over the 262,144 that the fetches above were held to, so the first call
    // succeeds only because its last setting raises the bound.
    res.set_content(std::string(300'000, 'x'), "text/plain");
  });
  EXPECT_EQ(HttpFetch({server.Url("/big"), std::nullopt, 5, nullptr, 1'000'000}).body.size(), 300'000u);
  const HttpResponse cut = HttpFetch({server.Url("/big"), std::nullopt, 5, nullptr, 200'000});
  EXPECT_EQ(cut.error, "the answer is larger than 200000 bytes");
  // Nothing of a refused answer is handed on, so a caller cannot mistake the part that did arrive
  // for the whole.
  EXPECT_TRUE(cut.body.empty());
  EXPECT_EQ(HttpFetch({server.Url("/big"), std::nullopt, 5, nullptr, 1}).error,
            "the answer is larger than 1024 bytes")
      << "a bound below the smallest is the smallest";
}

TEST(RemoteConfig, ServedValuesBecomeCurrentOnActivationAndOutliveTheRun) {
  TempFolder folder;
  TestHttpServer service;
  service.server().Get("/settings", [](const httplib::Request&, httplib::Response& res) {
    // One value of each kind: a whole number, a text that holds one, and a fraction.
    res.set_content(R"({"inter_time": 40, "inter_resume": "1", "draw_theme": 2.5})", "application/json");
  });
  // Declared outside the block so that the tasks outlive the RemoteConfig that hands its
  // activation to them.
  WorkerTasks tasks;
  {
    RemoteConfig remote({service.Url("/settings"), 2, folder.path()});
    remote.SetDefaults({{"draw_theme", 1}, {"other", 7}});
    EXPECT_EQ(remote.GetLong("draw_theme"), 1);
    remote.Fetch(0s);
    EXPECT_EQ(remote.info().lastFetchStatus, FetchStatus::Success);
    EXPECT_EQ(remote.GetLong("inter_time"), std::nullopt) << "fetched, not yet active";
    bool done = false;
    // The served values replace the current ones before this call returns; only the rest of the
    // activation and its callback come later.
    remote.ActivateAsync(tasks, [&] { done = true; });
    EXPECT_EQ(remote.GetLong("inter_time"), 40) << "current as soon as activation starts";
    EXPECT_EQ(remote.GetLong("inter_resume"), 1);
    // The served 2.5 hides the default of 1 even though it cannot be read as a whole number: a
    // default stands in for a missing value, not for an unreadable one.
    EXPECT_EQ(remote.GetLong("draw_theme"), std::nullopt) << "not a whole number";
    EXPECT_EQ(remote.GetLong("other"), 7);
    ASSERT_TRUE(Eventually([&] {
      // The callback runs inside this drain, on the test's own thread, so the condition has to
      // drain at each poll and a plain bool is enough.
      tasks.DrainMainThread();
      return done;
    }));
  }
  // There is no address to fetch from, so the 40 read below can only have come from the folder.
  RemoteConfig nextStart({"", 1, folder.path()});
  nextStart.Fetch(0s);
  EXPECT_EQ(nextStart.info().lastFetchStatus, FetchStatus::Failure);
  EXPECT_EQ(nextStart.GetLong("inter_time"), 40) << "the last activated values are kept";
}

TEST(RemoteConfig, FailedFetchesSayWhyAndChangeNothing) {
  TestHttpServer service;
  auto& s = service.server();
  s.Get("/500", [](const httplib::Request&, httplib::Response& res) { res.status = 500; });
  s.Get("/malformed",
        [](const httplib::Request&, httplib::Response& res) { res.set_content("[1,", "application/json"); });
  s.Get("/array",
        [](const httplib::Request&, httplib::Response& res) { res.set_content("[1]", "application/json"); });
  // Kept whole once active, and so printed whole: nested past any bound, it is refused.
  s.Get("/deep", [](const httplib::Request&, httplib::Response& res) {
    // Well-formed JSON of about 200,016 bytes, under the size bound but nested 100,000 deep, so it
    // is the depth alone that refuses it.
    res.set_content(R"({"inter_time": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                    "application/json");
  });
  s.Get("/slow", [](const httplib::Request&, httplib::Response& res) {
    std::this_thread::sleep_for(1500ms);
    res.set_content(R"({"inter_time": 1})", "application/json");
  });
  s.Get("/cut", [](const httplib::Request&, httplib::Response& res) {
    // Nine of the promised 100 bytes are sent before the provider gives up; the fragment must not
    // be taken for an answer.
    res.set_content_provider(100, "application/json", [](size_t, size_t, httplib::DataSink& sink) {
      sink.write(R"({"inter_t)", 9);
      return false;
    });
  });
  const std::string down = "http://127.0.0.1:" + std::to_string(DeadPort()) + "/settings";
  // The last address is empty, standing for a client with no service set: it fails like the
  // others, with an error that says so.
  for (const std::string& url :
       {service.Url("/500"), service.Url("/malformed"), service.Url("/array"), service.Url("/deep"),
        service.Url("/slow"), service.Url("/cut"), down, std::string()}) {
    SCOPED_TRACE(url);
    // A new client for each address, so that no failure or value carries over. Its timeout of 0.3
    // s is well under both the slow answer's 1.5 s and the 1 s allowed below.
    RemoteConfig remote({url, 0.3, {}});
    const auto start = std::chrono::steady_clock::now();
    remote.Fetch(0s);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    const FetchInfo info = remote.info();
    EXPECT_EQ(info.lastFetchStatus, FetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_FALSE(info.error.empty());
    EXPECT_EQ(remote.GetLong("inter_time"), std::nullopt);
  }
}

TEST(RemoteConfig, AThrottledClientWaitsOutTheServicesRetryAfter) {
  TestHttpServer service;
  // Counts the requests that reach the service, which is how the test tells a refusal made by the
  // client from one made by the server.
  std::atomic<int> asked = 0;
  service.server().Get("/settings", [&](const httplib::Request&, httplib::Response& res) {
    ++asked;
    res.status = 429;
    res.set_header("Retry-After", "120");
  });
  RemoteConfig remote({service.Url("/settings"), 2, {}});
  remote.Fetch(0s);
  FetchInfo info = remote.info();
  EXPECT_EQ(info.lastFetchStatus, FetchStatus::Failure);
  EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
  const auto left = info.throttledEndTime - std::chrono::system_clock::now();
  // The wait is 120 s from the moment of the answer; the range allows for a slow test machine and
  // for rounding.
  EXPECT_GT(left, 110s);
  EXPECT_LT(left, 121s);
  remote.Fetch(0s);
  EXPECT_EQ(remote.info().lastFetchFailureReason, FetchFailureReason::Throttled);
  EXPECT_EQ(asked, 1) << "no request until the throttle ends";
}

TEST(RemoteConfig, AFetchInFlightReadsAsPending) {
  TestHttpServer service;
  service.server().Get("/settings", [](const httplib::Request&, httplib::Response& res) {
    // Long enough for a poll every 5 ms to catch the fetch while it is still waiting.
    std::this_thread::sleep_for(300ms);
    res.set_content("{}", "application/json");
  });
  RemoteConfig remote({service.Url("/settings"), 5, {}});
  // Fetch blocks until its answer is in, so it needs a thread of its own for the state in between
  // to be seen.
  std::thread fetch([&] { remote.Fetch(0s); });
  // An EXPECT and not an ASSERT: leaving the test here would destroy a thread that has not been
  // joined, which ends the whole program.
  EXPECT_TRUE(Eventually([&] { return remote.info().lastFetchStatus == FetchStatus::Pending; }, 2s));
  fetch.join();
  EXPECT_EQ(remote.info().lastFetchStatus, FetchStatus::Success);
  // Within its cache expiration a fetch answers from what it has.
  remote.Fetch(3600s);
  EXPECT_EQ(remote.info().lastFetchStatus, FetchStatus::Success);
}

}  // namespace
}  // namespace engine
