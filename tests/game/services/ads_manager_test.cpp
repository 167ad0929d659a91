// Interstitial pacing and the ad glue: the "inter_time" interval counted from the last
// advert shown, the game paused while one is up, focus requests, load retries, rewarded
// answers, the banner, revenue.
#include "game/services/ads_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/trace.h"
#include "engine/store/memory_store.h"
#include "engine/store/prefs.h"
#include "game/core/data.h"
#include "game/services/applovin_manager.h"
#include "game/services/service_components.h"
#include "tests/game/services/fake_services.h"
#include "tests/support/log_capture.h"

namespace inkwall {
namespace {

using Format = engine::AdFormat;

// The advert object (glue and facade) over a fake mediation, after its first frame.
class AdsManagerTest : public testing::Test {
 protected:
  // The store, mediation, analytics and trace sink are installed for the whole process, so they
  // are in place before Build() creates the components that use them. A test that needs other
  // stored values or a failing mediation sets them between this constructor and Build().
  AdsManagerTest() {
    engine::Log::SetStderr(false);
    engine::Prefs::Use(&store);
    engine::AdMediation::Use(&mediation);
    engine::Analytics::Use(&analytics);
    // Keeps the order of the interstitial actions only, but the network name of every "ad" record
    // whatever its format. Both keys are read from a const object, so each "ad" record has to
    // carry them.
    engine::Trace::SetSink([this](std::string_view type, const nlohmann::json& fields) {
      if (type == "ad" && fields["format"] == "interstitial")
        adRecords.push_back(fields["action"].get<std::string>());
      if (type == "ad") networks.insert(fields["network"].get<std::string>());
    });
    RegisterServiceComponents(registry);
  }
  // The scene goes first, while the services its components use are still installed. The services
  // are detached next, because the members they point to are destroyed right after this body.
  ~AdsManagerTest() override {
    scene.Clear();
    engine::Trace::SetSink({});
    engine::Analytics::Use(nullptr);
    engine::AdMediation::Use(nullptr);
    engine::Prefs::Use(nullptr);
  }

  void Build() {
    auto& object = scene.CreateObject("AdsManager");
    glue = &object.AddComponent<ApplovinManager>();
    // The three formats share one unit, so the fake tells them apart by format alone. The units
    // are set before the first frame runs, and by the end of Build() the first loads have been
    // asked for.
    glue->MAX_InterstitialAdUnitId = glue->MAX_RewardedAdUnitId = glue->MAX_BannerAdUnitId = kUnit;
    ads = &object.AddComponent<AdsManager>();
    RunSeconds(scene, kFrame);
  }
  // A paced request, given the frame in which the glue answers it.
  void RequestPaced() {
    ads->ShowInterstitial();
    RunSeconds(scene, kFrame);
  }
  float timeScale() const { return scene.time.timeScale; }
  // The game times of the interstitial loads, so its size is the number of loads so far; it is
  // empty, not missing, before the first.
  std::vector<double>& inters() { return mediation.loadTimes[Format::Interstitial]; }

  engine::MemoryStore store;
  engine::ComponentRegistry registry;
  // Declared before the mediation, which keeps a reference to this scene's clock to stamp its
  // loads.
  engine::Scene scene;
  FakeAdMediation mediation{scene.time};
  FakeAnalytics analytics;
  test_support::LogCapture log;
  std::vector<std::string> adRecords;
  std::set<std::string> networks;
  // What the rewarded requests answered, in order; an empty list means that no receiver was
  // called.
  std::vector<bool> answers;
  // Both components belong to the scene and are set by Build(), so these pointers are good only
  // until the scene is cleared.
  ApplovinManager* glue = nullptr;
  AdsManager* ads = nullptr;
};

// Brackets the 25 s interval twice, from start-up and from the first advert. Each time a request
// at about 24.5 s is refused and one about a second later is granted, so the refused request
// itself must not restart the count.
TEST_F(AdsManagerTest, PacedRequestsWaitTheStoredIntervalCountedFromTheLastAdvertShown) {
  Build();
  EXPECT_EQ(inters().size(), 1u) << "the first interstitial loads at start-up";

  RunSeconds(scene, 24.5f);
  RequestPaced();
  EXPECT_EQ(mediation.shows[Format::Interstitial], 0) << "the default interval is 25 s from start-up";

  RunSeconds(scene, 1);
  RequestPaced();
  ASSERT_EQ(mediation.shows[Format::Interstitial], 1);
  EXPECT_EQ(timeScale(), 0) << "a full-screen advert pauses the game";
  EXPECT_EQ(ads->_timeInter, 0) << "the interval restarts when the advert is put on screen";

  // These frames would add 30 s, more than a whole interval, if the counter ran on unscaled time.
  // With the time scale at 0 they add nothing, so the player gets the full interval of play after
  // the advert.
  RunSeconds(scene, 30);
  EXPECT_EQ(ads->_timeInter, 0) << "the interval stands still while the game is paused";

  mediation.Close();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(mediation.ready[Format::Interstitial]) << "the next interstitial loads as soon as one closes";

  // Counting starts again from 0 at the close, so the same two steps give the same two answers as
  // after start-up.
  RunSeconds(scene, 24.5f);
  RequestPaced();
  EXPECT_EQ(mediation.shows[Format::Interstitial], 1);
  RunSeconds(scene, 1);
  RequestPaced();
  EXPECT_EQ(mediation.shows[Format::Interstitial], 2);
  // The second "load" follows "hidden" directly. The list ends at "displayed" because the second
  // advert is still on screen.
  EXPECT_EQ(adRecords, (std::vector<std::string>{"load", "loaded", "show", "displayed", "hidden", "load",
                                                 "loaded", "show", "displayed"}));
  EXPECT_EQ(log.Count("-------------------------------MAX Interstitial Ad Showing"), 2);
  EXPECT_EQ(networks, std::set<std::string>{"fake"}) << "each record names the network";
}

// Changes the stored interval while the component lives, so a value that arrives late, such as a
// fetched one, applies to the next request without a rebuild.
TEST_F(AdsManagerTest, TheIntervalIsReadFromTheStoreAtEachRequest) {
  store.SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, 0);
  Build();
  for (int shown = 1; shown <= 3; ++shown) {
    RequestPaced();
    EXPECT_EQ(mediation.shows[Format::Interstitial], shown) << "with 0 every paced request shows one";
    mediation.Close();
  }
  store.SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, 5);
  // After the last close the counter stands at 0: about 4 s is short of the new 5 s interval, and
  // 1.5 s more brings it to about 5.5 s.
  RunSeconds(scene, 4);
  RequestPaced();
  EXPECT_EQ(mediation.shows[Format::Interstitial], 3);
  RunSeconds(scene, 1.5f);
  RequestPaced();
  EXPECT_EQ(mediation.shows[Format::Interstitial], 4);
}

// The counter may restart only when an advert really appears; otherwise a failed request would
// cost the player's next advert another full interval.
TEST_F(AdsManagerTest, ARequestThatFindsNoAdvertReadyLeavesTheIntervalRunning) {
  mediation.fill = false;
  Build();
  RunSeconds(scene, 26);
  // With loads failing, retries fall at about 2, 6 and 14 s and the next only at 30 s. None is due
  // in the frame after 26 s, so the one extra load comes from the request itself.
  const size_t loads = inters().size();
  RequestPaced();
  EXPECT_EQ(mediation.shows[Format::Interstitial], 0);
  EXPECT_TRUE(log.Contains("-------------------------------MAX Interstitial Ad not ready"));
  EXPECT_EQ(inters().size(), loads + 1) << "a not-ready answer starts a load";
  EXPECT_GT(ads->_timeInter, 25);

  // Loads still fail, so the advert is put in place by hand. The counter is already past 25 s,
  // which lets the very next request through without waiting.
  mediation.ready[Format::Interstitial] = true;
  RequestPaced();
  EXPECT_EQ(mediation.shows[Format::Interstitial], 1) << "the next paced request tries again";
  EXPECT_EQ(ads->_timeInter, 0);
}

// The second argument set to true skips the pacing: the advert shows after 3 s instead of 25, and
// the counter keeps what it had instead of going back to 0.
TEST_F(AdsManagerTest, UnpacedRequestsNeitherWaitForNorRestartTheInterval) {
  Build();
  RunSeconds(scene, 3);
  ads->ShowInterstitial(nullptr, true);
  RunSeconds(scene, kFrame);
  EXPECT_EQ(mediation.shows[Format::Interstitial], 1);
  EXPECT_GT(ads->_timeInter, 3);
}

TEST_F(AdsManagerTest, RegainingFocusShowsAnUnpacedAdvertOnlyWhenInterResumeIsSet) {
  Build();
  struct Case {
    int interResume;
    int shows;
  };
  // The mediation is not reset between the cases, so the expected shows are a running total: none
  // for 0, one for 1, and one more for 2, since any of these values but 0 counts as set.
  for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 2}}) {
    store.SetInt(Data::FIREBASE_REMOTE_CONFIG_RESUME, c.interResume);
    // Emptied for each case so that the count below covers one gain and one loss of focus; finding
    // the value once means that the loss logs nothing.
    log.lines.clear();
    scene.SendApplicationFocus(true);
    scene.SendApplicationFocus(false);
    RunSeconds(scene, kFrame);
    // Closing ends the pause and loads the next advert, which the following case needs ready.
    mediation.Close();
    EXPECT_EQ(mediation.shows[Format::Interstitial], c.shows) << "inter_resume " << c.interResume;
    EXPECT_EQ(log.Count(std::to_string(c.interResume)), 1) << "the stored value is logged on focus only";
  }
  EXPECT_LT(ads->_timeInter, 25) << "still inside the first interval: the focus adverts did not pace";
}

// The mediation is taken away before Build(), so the glue starts without one. The request must
// then end as "not ready" and leave the time scale at 1, or the game would stay paused with no
// advert to close.
TEST_F(AdsManagerTest, WithoutAnyAdvertInTheBuildNothingIsShownAndTheGameRunsOn) {
  engine::AdMediation::Use(nullptr);
  Build();
  RunSeconds(scene, 26);
  RequestPaced();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(std::count(adRecords.begin(), adRecords.end(), "show"), 0);
  EXPECT_TRUE(log.Contains("-------------------------------MAX Interstitial Ad not ready"));
}

// The delay is 2 to the power of the failures so far: 2, 4, 8 and 16 s, which puts the loads at
// about 0, 2, 6, 14 and 30 s. A load that fills sets the count back to 0.
TEST_F(AdsManagerTest, FailedLoadsRetryAfterDoublingDelaysUntilOneLoads) {
  mediation.fill = false;
  Build();
  RunSeconds(scene, 15);  // loads at start-up, +2, +6 and +14 s, each failing
  ASSERT_EQ(inters().size(), 4u);
  EXPECT_EQ(glue->interstitialRetryAttempt, 4);
  // Filling again does not hurry the retry already waiting: at 29.5 s there are still four loads,
  // and the fifth comes at about 30 s.
  mediation.fill = true;
  RunSeconds(scene, 14.5f);
  EXPECT_EQ(inters().size(), 4u) << "the fourth failure waits 16 s";
  RunSeconds(scene, 1);
  ASSERT_EQ(inters().size(), 5u);
  EXPECT_EQ(glue->interstitialRetryAttempt, 0) << "a load that fills resets the count";
  EXPECT_TRUE(log.Contains("-------------------------------MAX Interstitial Ad loaded"));

  // The next failure, of the load after the shown advert closes, waits 2 s again.
  store.SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, 0);
  RequestPaced();
  mediation.fill = false;
  mediation.Close();
  RunSeconds(scene, 2.5f);
  // The sixth load starts at the close and fails, and the seventh follows 2 s later, not 32,
  // because the count was reset in between.
  ASSERT_EQ(inters().size(), 7u);

  std::vector<double> gaps;
  // Rounded to whole seconds, since a retry lands on a frame and not exactly on its delay. The gap
  // at index 4 is left out: it depends on when this test closes the advert, not on a retry.
  for (size_t i = 1; i < inters().size(); ++i) gaps.push_back(std::round(inters()[i] - inters()[i - 1]));
  EXPECT_EQ(gaps[0], 2);
  EXPECT_EQ(gaps[1], 4);
  EXPECT_EQ(gaps[2], 8);
  EXPECT_EQ(gaps[3], 16);
  EXPECT_EQ(gaps[5], 2);
  EXPECT_TRUE(log.Contains(
      "-------------------------------MAX Interstitial failed to load with error code: no fill"));
}

// No advert means no close to resume the game, so the failure itself has to restore the time scale
// and start the next load.
TEST_F(AdsManagerTest, ADisplayFailureRestoresTimeAndLoadsAnother) {
  store.SetInt(Data::FIREBASE_REMOTE_CONFIG_TIME, 0);
  mediation.failDisplay = true;
  Build();
  const size_t loads = inters().size();
  RequestPaced();
  EXPECT_EQ(timeScale(), 1);
  EXPECT_EQ(inters().size(), loads + 1);
  // There is neither "displayed" nor "hidden" between "show" and "display_failed"; the second load
  // fills because only the display is made to fail.
  EXPECT_EQ(adRecords,
            (std::vector<std::string>{"load", "loaded", "show", "display_failed", "load", "loaded"}));
  EXPECT_TRUE(log.Contains(
      "-------------------------------MAX Interstitial failed to display with error code: display failed"));
}

TEST_F(AdsManagerTest, EveryPaidImpressionIsReportedAsAdImpression) {
  // The listener is called directly, as the fake never pays revenue by itself. One event in total
  // also means that building the object logs none.
  Build();
  mediation.listener(engine::AdFormat::Interstitial)
      .onRevenuePaid(kUnit, engine::AdInfo{"AdMob", kUnit, "INTER", 0.0125});
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "ad_impression");
  using P = engine::AnalyticsParameter;
  // The source, unit, format and value come from the advert's details, while the platform and the
  // currency are added by the glue. The comparison includes the order of the parameters and their
  // types, so the value has to stay a number.
  EXPECT_EQ(analytics.events[0].parameters, (std::vector<P>{{"ad_platform", std::string("AppLovin")},
                                                            {"ad_source", std::string("AdMob")},
                                                            {"ad_unit_name", std::string(kUnit)},
                                                            {"ad_format", std::string("INTER")},
                                                            {"value", 0.0125},
                                                            {"currency", std::string("USD")}}));
}

// The answer and the resumed time both come with the reward, before the video is closed. Unlike a
// paced interstitial, the request is carried out inside the call, with no frame needed.
TEST_F(AdsManagerTest, ARewardedVideoWatchedToTheEndAnswersTrueOnceAndResumesTheGame) {
  Build();
  ads->ShowReward([this](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(mediation.shows[Format::Rewarded], 1);
  EXPECT_EQ(timeScale(), 0) << "the game is paused under the video";
  EXPECT_TRUE(answers.empty());
  mediation.Reward();
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(timeScale(), 1);
  mediation.Close(Format::Rewarded);
  // The fake sends a reward whether or not a video is up. The receiver was dropped after its first
  // answer, so this repeated reward reaches nobody.
  mediation.Reward();
  EXPECT_EQ(answers, std::vector<bool>{true}) << "one answer a request";
  EXPECT_TRUE(mediation.ready[Format::Rewarded]) << "the next video loads as soon as one closes";
  // Each line starts with 31 dashes, which the check puts in front of the text.
  for (const char* line : {"ShowRewardedAd", "MAX Rewarded Ad Showing", "MAX Rewarded Ad displayed",
                           "MAX Rewarded Ad received reward", "MAX Rewarded Ad dismissed"})
    EXPECT_TRUE(log.Contains(std::string(31, '-') + line)) << line;
}

// A close without a reward resumes the game but calls no receiver, so a caller must not wait for a
// false in this case.
TEST_F(AdsManagerTest, ARewardedVideoClosedEarlyGivesNoAnswerAndTheNextRequestWorks) {
  Build();
  std::vector<bool> first;
  ads->ShowReward([&](bool earned) { first.push_back(earned); });
  mediation.Close(Format::Rewarded);
  EXPECT_EQ(timeScale(), 1);
  EXPECT_TRUE(first.empty()) << "closed early: no call at all";
  EXPECT_TRUE(glue->RewardedAdCallback) << "the unanswered receiver stays until the next request";

  // The early close has already loaded the next video, so this request can show one. It also
  // replaces the kept receiver, which is why the reward goes to the new one alone.
  ads->ShowReward([this](bool earned) { answers.push_back(earned); });
  mediation.Reward();
  EXPECT_TRUE(first.empty()) << "the next request replaced it";
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(AdsManagerTest, ARewardedRequestThatCannotShowAnswersFalseAtOnceWithoutPausing) {
  struct Case {
    bool fill, failDisplay;
    const char* line;
  };
  for (const Case& c :
       {Case{false, false, "MAX Rewarded Ad not ready"},
        Case{true, true, "MAX Rewarded Ad failed to display with error code: display failed"}}) {
    // Removes the components of the previous case, so that only one glue answers the mediation and
    // the callback checked below is the new one's.
    scene.Clear();
    answers.clear();
    mediation.fill = c.fill;
    mediation.failDisplay = c.failDisplay;
    Build();
    // No frame runs between this count and the check, so a timed retry cannot account for the
    // extra load; it is started inside the request.
    const size_t loads = mediation.loadTimes[Format::Rewarded].size();
    ads->ShowReward([this](bool earned) { answers.push_back(earned); });
    EXPECT_EQ(answers, std::vector<bool>{false}) << c.line;
    EXPECT_EQ(timeScale(), 1);
    EXPECT_TRUE(log.Contains(std::string(31, '-') + c.line));
    EXPECT_EQ(mediation.loadTimes[Format::Rewarded].size(), loads + 1) << "another load starts";
    EXPECT_FALSE(glue->RewardedAdCallback);
  }
}

// There is a single receiver slot. The second request takes it over and frees it with its own
// false, so the first video's later reward finds no receiver.
TEST_F(AdsManagerTest, TwoRewardedRequestsInARowEachGetAtMostTheirOwnResult) {
  Build();
  std::vector<bool> first;
  ads->ShowReward([&](bool earned) { first.push_back(earned); });
  // The second comes while the first video is up: the one loaded is on screen.
  mediation.fill = false;
  ads->ShowReward([this](bool earned) { answers.push_back(earned); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  mediation.Reward();
  EXPECT_TRUE(first.empty()) << "replaced by the second request, which was answered already";
  EXPECT_EQ(answers, std::vector<bool>{false});
}

// Rewarded loads follow the same doubling as interstitials but with their own counter: loads at
// about 0, 2 and 6 s fail, and the fourth at 14 s fills and resets it.
TEST_F(AdsManagerTest, FailedRewardedLoadsRetryAfterDoublingDelays) {
  mediation.fill = false;
  Build();
  RunSeconds(scene, 7);  // loads at start-up, +2 and +6 s, each failing
  EXPECT_EQ(mediation.loadTimes[Format::Rewarded].size(), 3u);
  EXPECT_EQ(glue->rewardedRetryAttempt, 3);
  mediation.fill = true;
  RunSeconds(scene, 8);
  EXPECT_EQ(mediation.loadTimes[Format::Rewarded].size(), 4u) << "the third failure waits 8 s";
  EXPECT_EQ(glue->rewardedRetryAttempt, 0);
  EXPECT_TRUE(log.Contains(std::string(31, '-') + "MAX Rewarded Ad failed to load with error code: no fill"));
}

TEST_F(AdsManagerTest, TheBannerShowsFromStartUpAndToggles) {
  Build();
  EXPECT_TRUE(mediation.bannerShown);
  EXPECT_TRUE(glue->MAX_isBannerShowing);
  EXPECT_TRUE(log.Contains(std::string(31, '-') + "MAX Initialized banner ad."));
  glue->ToggleBannerVisibility();
  EXPECT_FALSE(mediation.bannerShown);
  EXPECT_FALSE(glue->MAX_isBannerShowing);
  glue->ToggleBannerVisibility();
  EXPECT_TRUE(mediation.bannerShown);
  // Two showings are logged, one at start-up and one for the second toggle; the toggle between
  // them hides the banner.
  EXPECT_EQ(log.Count(std::string(31, '-') + "MAX Showing banner ad."), 2);

  // Starts from a hidden banner, then checks on both sides of the delay: still hidden at 0.9 s,
  // shown by 1.1 s.
  glue->ToggleBannerVisibility();
  ads->ShowBanner();
  RunSeconds(scene, 0.9f);
  EXPECT_FALSE(mediation.bannerShown);
  RunSeconds(scene, 0.2f);
  EXPECT_TRUE(mediation.bannerShown) << "ShowBanner shows it after 1 s";
}

}  // namespace
}  // namespace inkwall
