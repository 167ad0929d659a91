// The analytics glue: pacing defaults stored when it wakes, the level flow's events with
// their diagnostic line, and the level text of event names.
#include "game/services/firebase_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "tests/game/services/fake_services.h"
#include "tests/support/active_scene.h"
#include "tests/support/log_capture.h"

namespace inkwall {
namespace {

using P = engine::AnalyticsParameter;

// Checks an analytics manager in a scene of its own, with an in-memory store and a recording
// analytics service registered in place of the real ones. The fixture registers both before a test
// wakes the manager; the tests then read back what waking left in the store, or which events and
// log lines a call produced. Level text is checked without the fixture, as it needs no manager.
class FirebaseManagerTest : public testing::Test {
 protected:
  FirebaseManagerTest() {
    engine::Log::SetStderr(false);
    engine::Prefs::Use(&store);
    engine::Analytics::Use(&analytics);
  }
  // The scene goes first, so the manager is destroyed while the store and the analytics are still
  // registered.
  ~FirebaseManagerTest() override {
    scene.Clear();
    engine::Analytics::Use(nullptr);
    engine::Prefs::Use(nullptr);
  }
  FirebaseManager& Wake() { return scene.CreateObject("FirebaseManager").AddComponent<FirebaseManager>(); }

  engine::MemoryStore store;
  engine::Scene scene;
  test_support::ActiveScene active{scene};
  FakeAnalytics analytics;
};

TEST_F(FirebaseManagerTest, StoresThePacingDefaultsWhenWokenOnlyWhereNoneAreStored) {
  struct Case {
    std::optional<int> interTime, interResume;
    int storedTime, storedResume;
  };
  // Each setting is filled in on its own: with 40 stored for the time and nothing for the resume,
  // 40 stays and the resume becomes 0. A stored 0 counts as stored, so the last case keeps 0 and
  // not 25.
  for (const Case& c : {Case{{}, {}, 25, 0}, Case{40, {}, 40, 0}, Case{{}, 1, 25, 1}, Case{0, 3, 0, 3}}) {
    store.DeleteAll();
    if (c.interTime) store.SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, *c.interTime);
    if (c.interResume) store.SetInt(Data::FIREBASE_REMOTE_CONFIG_RESUME, *c.interResume);
    FirebaseManager& firebase = Wake();
    // The fallback of -1 tells a missing key from a stored 0.
    EXPECT_EQ(store.GetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, -1), c.storedTime);
    EXPECT_EQ(store.GetInt(Data::FIREBASE_REMOTE_CONFIG_RESUME, -1), c.storedResume);
    scene.Destroy(firebase.object());
    engine::RunFrame(scene, 0);
  }
}

TEST_F(FirebaseManagerTest, IntegerEventsCarryOneEmptyParameterAfterTheirLogLine) {
  FirebaseManager& firebase = Wake();
  EXPECT_EQ(FirebaseManager::Instance(), &firebase);
  test_support::LogCapture log;
  firebase.LogEvent("start_level_" + FirebaseManager::EventLevel(5), "", 0);
  firebase.LogEvent("win_level_" + FirebaseManager::EventLevel(12), "", 0);
  // Five billion does not fit in 32 bits, so a narrowed value would show in both the log line and
  // the parameter. The prefix "skin_" goes before "empty" to make the parameter's name.
  firebase.LogEvent("choice", "skin_", int64_t{5'000'000'000});

  EXPECT_EQ(log.lines, (std::vector<std::string>{"-------------start_level_005---empty---0",
                                                 "-------------win_level_012---empty---0",
                                                 "-------------choice---skin_empty---5000000000"}));
  ASSERT_EQ(analytics.events.size(), 3u);
  EXPECT_EQ(analytics.events[0].name, "start_level_005");
  EXPECT_EQ(analytics.events[0].parameters, (std::vector<P>{{"empty", int64_t{0}}}));
  EXPECT_EQ(analytics.events[1].name, "win_level_012");
  EXPECT_EQ(analytics.events[2].parameters, (std::vector<P>{{"skin_empty", int64_t{5'000'000'000}}}));
}

TEST_F(FirebaseManagerTest, TextEventsCarryOneTextParameterWithoutALogLine) {
  FirebaseManager& firebase = Wake();
  test_support::LogCapture log;
  firebase.LogEvent("theme", "", std::string("dark"));
  EXPECT_TRUE(log.lines.empty());
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "theme");
  EXPECT_EQ(analytics.events[0].parameters, (std::vector<P>{{"empty", std::string("dark")}}));
}

// The index is not raised by one: the first level is "000".
TEST(FirebaseEventLevel, PadsTheZeroBasedIndexToThreeDigits) {
  struct Case {
    int index;
    const char* text;
  };
  for (const Case& c : {Case{0, "000"}, Case{7, "007"}, Case{9, "009"}, Case{10, "010"}, Case{42, "042"},
                        Case{99, "099"}, Case{100, "100"}, Case{299, "299"}})
    EXPECT_EQ(FirebaseManager::EventLevel(c.index), c.text) << c.index;
}

}  // namespace
}  // namespace inkwall
