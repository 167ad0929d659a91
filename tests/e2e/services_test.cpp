// The services as a player meets them, in headless runs with a remote-settings service and
// a collector on 127.0.0.1: the served pacing lets an interstitial show at the level's
// end, the game pauses and no tap reaches it until the card is closed; every event is in
// the log that `inkwall events` prints, and reaches the collector, even from a log with rows
// that hold no event.
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <mutex>
#include <set>

#include "run_program.h"
#include "tests/support/test_http_server.h"

namespace e2e {
namespace {

// Picks the records of one type in trace order, as copies. The trace is const, so `[]` has no
// fallback for a missing key: each record must carry a `type`.
std::vector<nlohmann::json> Of(const std::vector<nlohmann::json>& trace, const std::string& type) {
  std::vector<nlohmann::json> found;
  for (const auto& record : trace)
    if (record["type"] == type) found.push_back(record);
  return found;
}

// A collector on `server`'s /events that acknowledges every event it is sent, each of which
// `seen` is shown first, under `mutex`.
void AcknowledgeEvents(test_support::TestHttpServer& server, std::mutex& mutex,
                       std::function<void(const nlohmann::json& event)> seen) {
  server.server().Post("/events", [&mutex, seen](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    nlohmann::json acknowledged = nlohmann::json::array();
    const auto batch = nlohmann::json::parse(req.body);
    for (const auto& event : batch["events"]) {
      seen(event);
      acknowledged.push_back(event["id"]);
    }
    res.set_content(nlohmann::json{{"acknowledged", acknowledged}}.dump(), "application/json");
  });
}

TEST(Services, AnInterstitialPausesTheGameAndTakesEveryTapUntilItIsClosed) {
  TempFolder data;
  test_support::TestHttpServer service;
  service.server().Get("/settings", [](const httplib::Request&, httplib::Response& res) {
    res.set_content(R"({"inter_time": 0, "inter_resume": 0})", "application/json");
  });
  std::mutex mutex;
  std::set<std::string> collected;
  AcknowledgeEvents(service, mutex,
                    [&](const nlohmann::json& event) { collected.insert(event["name"].get<std::string>()); });
  const auto config =
      data.Write("services.json", R"({"remoteSettings": {"url": ")" + service.Url("/settings") +
                                      R"("}, "analytics": {"collectorUrl": ")" + service.Url("/events") +
                                      R"(", "retryDelay": 0.05}})");
  // The first level's own winning dome, a point a frame; the level is won about ten
  // seconds after it is drawn, and the advert's close button shows 2 s after it comes up.
  // The press while it is up lands beside its card (a tap on the card is its call to action).
  std::string script;
  const std::vector<std::pair<float, float>> corners = {{-1.76f, -3.52f}, {0, -1.64f}, {1.76f, -3.52f}};
  double t = 0.3;
  script += fmt::format("{:.3f} down {} {}\n", t, corners[0].first, corners[0].second);
  for (size_t i = 1; i < corners.size(); ++i)
    for (int k = 1; k <= 20; ++k) {
      const float f = k / 20.0f;
      t += 1 / 60.0;
      script += fmt::format("{:.3f} move {:.3f} {:.3f}\n", t,
                            corners[i - 1].first + (corners[i].first - corners[i - 1].first) * f,
                            corners[i - 1].second + (corners[i].second - corners[i - 1].second) * f);
    }
  script += fmt::format("{:.3f} up\n", t + 0.05);
  const double won = t + 10.7;
  script += fmt::format(
      "{:.2f} tap ReplayButton\n{:.2f} tap HouseAdLevelPack/Close\n{:.2f} down 0 -6\n"
      "{:.2f} up\n{:.2f} tap HouseAdLevelPack/Close\n",
      won + 0.5, won + 0.6, won + 0.7, won + 0.8, won + 3);
  const auto input = data.Write("input.txt", script);
  auto run = RunProgram({"--headless", "--level", "0", "--seconds", std::to_string(won + 5), "--trace", "-",
                         "--input", input.string(), "--config", config.string(), "--data-dir",
                         (data.path() / "d").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto trace = run.Trace();

  std::vector<std::string> inters;
  double shownAt = 0, hiddenAt = 0;
  for (const auto& ad : Of(trace, "ad")) {
    if (ad["format"] != "interstitial") continue;
    inters.push_back(ad["action"]);
    if (ad["action"] == "show") shownAt = ad["t"];
    if (ad["action"] == "hidden") hiddenAt = ad["t"];
    EXPECT_EQ(ad["network"], "house");
  }
  EXPECT_EQ(inters,
            (std::vector<std::string>{"load", "loaded", "show", "displayed", "hidden", "load", "loaded"}));
  EXPECT_NEAR(shownAt, won, 1) << "inter_time 0 came from the service: the level's end shows one";
  EXPECT_NEAR(hiddenAt, shownAt, 0.05) << "game time stood still while it was up";

  std::vector<std::string> refused;
  for (const auto& line : Of(trace, "log"))
    if (line["text"].get<std::string>().starts_with("tap ")) refused.push_back(line["text"]);
  EXPECT_EQ(refused,
            (std::vector<std::string>{"tap 'ReplayButton': 'HouseAdLevelPack' covers the screen",
                                      "tap 'HouseAdLevelPack/Close': no active object of that name"}));
  const auto applied = Of(trace, "remote_config");
  ASSERT_FALSE(applied.empty());
  EXPECT_EQ(applied[0]["status"], "success");
  EXPECT_EQ(trace.back()["store"]["inter_time"], 0);
  EXPECT_EQ(trace.back()["store"]["current_level"], 0) << "the replay under the advert never happened";

  auto events = RunProgram({"events", "--data-dir", (data.path() / "d").string(), "--name", "win_level_000"});
  ASSERT_EQ(events.exitCode, 0) << events.err;
  std::lock_guard lock(mutex);
  // Each event is at the collector, or still in the log if the run ended before its batch.
  EXPECT_EQ(events.Trace().size() + collected.count("win_level_000"), 1u);
  EXPECT_TRUE(collected.contains("start_level_000"));
  EXPECT_TRUE(collected.contains("ad_impression"));
}

// A failing collector is said aloud once, with the reason and the next try's delay, however
// often the same failure comes again; once uploads work again, that is said too.
TEST(Services, AFailingCollectorIsLoggedOncePerFailureNotOncePerTry) {
  TempFolder data;
  test_support::TestHttpServer collector;
  std::mutex mutex;
  int answered = 0;
  collector.server().Post("/events", [&](const httplib::Request& req, httplib::Response& res) {
    std::lock_guard lock(mutex);
    if (++answered <= 4) {
      res.status = 500;
      return;
    }
    nlohmann::json acknowledged = nlohmann::json::array();
    const auto batch = nlohmann::json::parse(req.body);
    for (const auto& event : batch["events"]) acknowledged.push_back(event["id"]);
    res.set_content(nlohmann::json{{"acknowledged", acknowledged}}.dump(), "application/json");
  });
  const auto config =
      data.Write("services.json", R"({"analytics": {"collectorUrl": ")" + collector.Url("/events") +
                                      R"(", "retryDelay": 0.05, "maxRetryDelay": 0.05}})");
  // The uploader retries in real time (each exchange takes a few tenths of a second) and a
  // headless run goes as fast as it can, a minute of game time in well under a second of
  // wall time: enough game time that the four failures and the recovery fit in the run.
  auto run = RunProgram({"--headless", "--level", "0", "--seconds", "900", "--trace", "-", "--config",
                         config.string(), "--data-dir", (data.path() / "d").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto trace = run.Trace();
  int failedUploads = 0;
  for (const auto& upload : Of(trace, "upload")) failedUploads += upload["error"] != "";
  EXPECT_GE(failedUploads, 4);
  std::vector<std::string> said;
  for (const auto& line : Of(trace, "log"))
    if (line["text"].get<std::string>().starts_with("analytics: ")) said.push_back(line["text"]);
  EXPECT_EQ(
      said,
      (std::vector<std::string>{
          "analytics: an upload to the collector failed: the collector answered 500; next try in 0.05 s",
          "analytics: uploads to the collector work again"}));
}

TEST(Services, WithoutACollectorEveryEventStaysInTheLogThatEventsPrints) {
  TempFolder data;
  auto run = RunProgram({"--headless", "--level", "0", "--hint", "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  auto events = RunProgram({"events", "--data-dir", data.path().string()});
  ASSERT_EQ(events.exitCode, 0) << events.err;
  std::vector<std::string> names;
  for (const auto& event : events.Trace()) {
    names.push_back(event["name"]);
    EXPECT_EQ(event["version"], "0.1.0");
    EXPECT_TRUE(event.contains("run") && event.contains("time") && event.contains("id"));
  }
  EXPECT_EQ(names.front(), "start_level_000");
  EXPECT_NE(std::find(names.begin(), names.end(), "win_level_000"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "ad_impression"), names.end()) << "the banner's impression";

  auto bad = RunProgram({"events", "--data-dir", data.path().string(), "--since", "last week"});
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_NE(bad.err.find("not a time: \"last week\""), std::string::npos) << bad.err;
  // The refusal has to give the config's path and then the JSON pointer of the field at fault,
  // here a key of five characters.
  const auto config = data.Write("bad.json", R"({"ads": {"sdkKey": "short"}})");
  auto refused = RunProgram(
      {"--headless", "--seconds", "1", "--config", config.string(), "--data-dir", data.path().string()});
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.err.find(config.string() + ": /ads/sdkKey: expected 86"), std::string::npos)
      << refused.err;
}

// A log edited by hand, with rows that hold no event between two that do: `inkwall events`
// prints the two, each a JSON line, and says how many rows it passed over; the uploader sends
// the two and keeps the rows.
TEST(Services, RowsThatHoldNoEventAreNeitherPrintedNorSentNorLost) {
  TempFolder data;
  sqlite3* db = nullptr;
  sqlite3_open((data.path() / "events.sqlite").c_str(), &db);
  const std::string good = R"(', 'win_level_000', '{"empty":0}', 1714564800000, 'run', 1, '0.1.0'))";
  const std::string rows =
      "CREATE TABLE events (seq INTEGER PRIMARY KEY AUTOINCREMENT, id TEXT, name TEXT, params TEXT, "
      "time INTEGER, run TEXT, session INTEGER, version TEXT);"
      "INSERT INTO events (id, name, params, time, run, session, version) VALUES ('good-1" +
      good +
      ", "
      "('deep', 'a', printf('%.*c', 100000, '['), 0, 'run', 1, ''), "
      "('late', 'a', '{}', 9223372036854775807, 'run', 1, ''), "
      "('null', 'a', NULL, 0, 'run', 1, ''), "
      "('text', 'a', 'not json', 0, 'run', 1, ''), "
      "('good-2" +
      good + ";";
  ASSERT_EQ(sqlite3_exec(db, rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);

  auto events = RunProgram({"events", "--data-dir", data.path().string()});
  ASSERT_EQ(events.exitCode, 0) << events.err;
  std::vector<std::string> printed;
  std::istringstream lines(events.out);
  for (std::string line; std::getline(lines, line);) {
    const auto event = nlohmann::json::parse(line, nullptr, false);
    ASSERT_TRUE(event.is_object()) << "not a JSON object: " << line;
    printed.push_back(event["id"]);
  }
  EXPECT_EQ(printed, (std::vector<std::string>{"good-1", "good-2"}));
  EXPECT_THAT(events.err, ::testing::HasSubstr("event log: skipped 4 rows of " +
                                               (data.path() / "events.sqlite").string() +
                                               " that hold no event (the first, row 2: "));

  test_support::TestHttpServer collector;
  std::mutex mutex;
  std::set<std::string> collected;
  AcknowledgeEvents(collector, mutex,
                    [&](const nlohmann::json& event) { collected.insert(event["id"].get<std::string>()); });
  const auto config = data.Write("services.json",
                                 R"({"analytics": {"collectorUrl": ")" + collector.Url("/events") + R"("}})");
  auto run = RunProgram({"--headless", "--level", "0", "--seconds", "2", "--config", config.string(),
                         "--data-dir", data.path().string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  {
    std::lock_guard lock(mutex);
    EXPECT_TRUE(collected.contains("good-1") && collected.contains("good-2"));
    for (const char* id : {"deep", "late", "null", "text"}) EXPECT_FALSE(collected.contains(id)) << id;
  }
  sqlite3_open((data.path() / "events.sqlite").c_str(), &db);
  sqlite3_stmt* kept = nullptr;
  sqlite3_prepare_v2(db, "SELECT count(*) FROM events WHERE id IN ('deep', 'late', 'null', 'text')", -1,
                     &kept, nullptr);
  ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(kept, 0), 4) << "the rows are kept";
  sqlite3_finalize(kept);
  sqlite3_close(db);
}

}  // namespace
}  // namespace e2e
