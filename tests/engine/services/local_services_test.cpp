// The desktop build's services: analytics events as trace records, and an ad mediation
// that starts but never fills an advert.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/trace.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/analytics.h"
#include "engine/services/local_ad_mediation.h"
#include "engine/services/local_analytics.h"

namespace engine {
namespace {

// Sends calls through the process-wide Analytics and AdMediation entry points and checks what the
// local implementations do with them. Analytics events are caught by a temporary trace sink, ad
// results by callbacks that write into local variables. The sink and the installed mediation are
// shared by the whole process, so a test that sets one resets it before its locals are gone.
TEST(LocalAnalytics, WritesEachEventAsOneTraceRecordWithItsTypedParameters) {
  std::vector<std::pair<std::string, nlohmann::json>> records;
  Trace::SetSink(
      [&](std::string_view type, const nlohmann::json& fields) { records.emplace_back(type, fields); });
  // Five billion does not fit in 32 bits, so the comparison below fails if the integer is narrowed
  // on its way. 0.25 is exact in binary, so comparing it for equality is sound.
  Analytics::Current().LogEvent(
      "ad_impression",
      {{"ad_source", std::string("Local")}, {"value", 0.25}, {"big", int64_t{5'000'000'000}}});
  Analytics::Current().LogEvent("start_level_000", {});
  // The sink holds a reference to records. It is removed before the first ASSERT, which could
  // leave the test early and let later trace calls write into a destroyed vector.
  Trace::SetSink({});

  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].first, "analytics");
  EXPECT_EQ(records[0].second,
            (nlohmann::json{{"event", "ad_impression"},
                            {"params", {{"ad_source", "Local"}, {"value", 0.25}, {"big", 5'000'000'000}}}}));
  // An event without parameters still carries an empty object, not null or a missing field.
  EXPECT_EQ(records[1].second,
            (nlohmann::json{{"event", "start_level_000"}, {"params", nlohmann::json::object()}}));
}

TEST(LocalAdMediation, StartsAtOnceAndAnswersEveryLoadWithNoFill) {
  LocalAdMediation mediation;
  bool initialized = false;
  mediation.Initialize("key", [&] { initialized = true; });
  // There is no waiting in between, so the callback has to run inside Initialize.
  EXPECT_TRUE(initialized);

  std::vector<std::string> failures;
  AdListener listener;
  listener.onLoadFailed = [&](const std::string& unit, const std::string& error) {
    failures.push_back(unit + ": " + error);
  };
  listener.onLoaded = [&](const std::string&) { ADD_FAILURE() << "nothing ever loads"; };
  mediation.SetListener(AdFormat::Interstitial, listener);

  mediation.Load(AdFormat::Interstitial, "inter");
  mediation.Load(AdFormat::Rewarded, "reward");  // no receivers for this format: nothing to call
  // Exactly one entry: the rewarded load must not reach the interstitial listener.
  EXPECT_EQ(failures, std::vector<std::string>{std::string("inter: ") + LocalAdMediation::kNoFill});
  for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
    EXPECT_FALSE(mediation.IsReady(format, "inter")) << AdFormatName(format);
}

TEST(AdMediation, CurrentIsTheLocalOneUntilAnotherIsInstalled) {
  LocalAdMediation installed;
  EXPECT_NE(&AdMediation::Current(), &installed);
  EXPECT_NE(dynamic_cast<LocalAdMediation*>(&AdMediation::Current()), nullptr);
  AdMediation::Use(&installed);
  EXPECT_EQ(&AdMediation::Current(), &installed);
  // installed lives on the stack, so it has to be uninstalled before it goes out of scope.
  AdMediation::Use(nullptr);
  EXPECT_NE(&AdMediation::Current(), &installed);
}

}  // namespace
}  // namespace engine
