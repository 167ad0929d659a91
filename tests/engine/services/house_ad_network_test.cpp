// The house-ad network: loads answer after their latency and fill or fail as set; a shown
// advert pays its impression, an interstitial closes only after its delay or when its call to
// action is taken, a rewarded one pays once at the end of its countdown; the banner shows
// once it has loaded.
#include "engine/services/house_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

// One step of simulated time. No test here sleeps: the network's clock moves only through Advance.
constexpr double kFrame = 1 / 60.0;

// Every notification of the three formats, as "format event unit[ detail]".
class Recorder {
 public:
  // The listeners hold this recorder's address, so it must stay where it is for as long as the
  // network may notify it.
  explicit Recorder(AdMediation& mediation) {
    for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
      // Each listener copies this string, as the loop's own variable is gone by the time an advert
      // answers.
      const std::string f(AdFormatName(format));
      AdListener l;
      l.onLoaded = [this, f](const std::string& u) { Add(f + " loaded " + u); };
      l.onLoadFailed = [this, f](const std::string& u, const std::string& e) {
        Add(f + " load_failed " + u + " " + e);
      };
      l.onDisplayFailed = [this, f](const std::string& u, const std::string& e) {
        Add(f + " display_failed " + u + " " + e);
      };
      l.onDisplayed = [this, f](const std::string& u) { Add(f + " displayed " + u); };
      l.onClicked = [this, f](const std::string& u) { Add(f + " clicked " + u); };
      l.onHidden = [this, f](const std::string& u) { Add(f + " hidden " + u); };
      l.onRewardReceived = [this, f](const std::string& u) { Add(f + " reward " + u); };
      l.onRevenuePaid = [this, f](const std::string& u, const AdInfo& info) {
        // std::to_string prints six decimals, which is why a revenue of 0 is expected as
        // "0.000000" below.
        Add(f + " paid " + u + " " + info.networkName + " " + info.adFormat + " " +
            std::to_string(info.revenue));
      };
      mediation.SetListener(format, l);
    }
  }
  // Handing the events over also empties the list, so each check sees only what happened since the
  // last Take. A call whose result is dropped clears the events a test has no interest in.
  std::vector<std::string> Take() { return std::exchange(events_, {}); }

 private:
  void Add(std::string event) { events_.push_back(std::move(event)); }
  std::vector<std::string> events_;
};

void RunFor(HouseAdNetwork& network, double seconds) {
  for (int i = 0, n = static_cast<int>(seconds / kFrame + 0.5); i < n; ++i) network.Advance(kFrame);
}

using Events = std::vector<std::string>;

TEST(HouseAdNetwork, StartsOnItsFirstAdvanceAndAnswersLoadsAfterTheirLatency) {
  HouseAdNetwork network({.loadLatency = 0.5});
  Recorder events(network);
  bool started = false;
  // The callback does not run inside Initialize; it waits for the first Advance, so a caller can
  // finish its own set-up first.
  network.Initialize("key", [&] { started = true; });
  EXPECT_FALSE(started);
  network.Advance(kFrame);
  EXPECT_TRUE(started);

  network.Load(AdFormat::Interstitial, "i");
  network.Load(AdFormat::Interstitial, "i");  // one load of a unit at a time
  // 27 frames are 0.45 s, just short of the latency of 0.5 s; the 6 frames after them reach 0.55
  // s, and the one answer arrives in between.
  RunFor(network, 0.45);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "i"));
  RunFor(network, 0.1);
  // Exactly one answer is expected although Load was called twice: the second call joined the load
  // already under way.
  EXPECT_EQ(events.Take(), Events{"interstitial loaded i"});
  EXPECT_TRUE(network.IsReady(AdFormat::Interstitial, "i"));
  // Readiness belongs to the format and the unit together, so the same unit id is not ready under
  // another format.
  EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "i"));
}

TEST(HouseAdNetwork, FailsTheFirstLoadsOfEachFormatAsSetThenFillsByItsRate) {
  struct Case {
    HouseAdNetworkDef def;
    Events answers;
  };
  const std::string fail = std::string("interstitial load_failed i ") + HouseAdNetwork::kLoadFailed;
  const std::string noFill = std::string("interstitial load_failed i ") + HouseAdNetwork::kNoFill;
  // Rates of 0 and 1 leave nothing to chance. A load failed by failLoads reports kLoadFailed,
  // while one refused by the fill rate reports kNoFill, so the two causes stay apart.
  const std::vector<Case> cases = {
      {{.loadLatency = 0, .failLoads = 2}, {fail, fail, "interstitial loaded i"}},
      {{.loadLatency = 0, .fillRate = 0}, {noFill, noFill, noFill}},
      {{.loadLatency = 0, .fillRate = 1},
       {"interstitial loaded i", "interstitial loaded i", "interstitial loaded i"}},
  };
  for (const Case& c : cases) {
    HouseAdNetwork network(c.def);
    Recorder events(network);
    Events answers;
    for (int i = 0; i < 3; ++i) {
      network.Load(AdFormat::Interstitial, "i");
      // With no latency a single Advance answers the load. In the last case an advert is already
      // loaded from the second turn on, and a new load is still answered.
      network.Advance(kFrame);
      for (auto& e : events.Take()) answers.push_back(e);
    }
    EXPECT_EQ(answers, c.answers) << c.def.failLoads << " " << c.def.fillRate;
  }
  // Each format counts its own failures.
  HouseAdNetwork network({.loadLatency = 0, .failLoads = 1});
  Recorder events(network);
  network.Load(AdFormat::Interstitial, "i");
  network.Load(AdFormat::Rewarded, "r");
  network.Advance(kFrame);
  // Were the count shared, the interstitial would use up the one failure and the rewarded advert
  // would load.
  EXPECT_EQ(events.Take().size(), 2u);
  EXPECT_FALSE(network.IsReady(AdFormat::Rewarded, "r"));
}

TEST(HouseAdNetwork, AShowWithoutAnAdvertAViewOrAfterFailuresAsSetFailsToDisplay) {
  HouseAdNetwork network({.loadLatency = 0, .failDisplays = 1});
  Recorder events(network);
  // The three shows meet the refusals in their order: no advert, then no view, then the set
  // failure. The first two do not use up failDisplays, as the third still fails by it.
  network.Show(AdFormat::Interstitial, "i");
  EXPECT_EQ(events.Take(),
            Events{std::string("interstitial display_failed i ") + HouseAdNetwork::kNotLoaded});

  network.Load(AdFormat::Interstitial, "i");
  network.Advance(kFrame);
  events.Take();
  network.Show(AdFormat::Interstitial, "i");
  EXPECT_EQ(events.Take(), Events{std::string("interstitial display_failed i ") + HouseAdNetwork::kNoView});
  EXPECT_TRUE(network.IsReady(AdFormat::Interstitial, "i")) << "an advert nothing could show is kept";

  network.AttachView();
  network.Show(AdFormat::Interstitial, "i");
  EXPECT_EQ(events.Take(),
            Events{std::string("interstitial display_failed i ") + HouseAdNetwork::kDisplayFailed});
  EXPECT_FALSE(network.IsReady(AdFormat::Interstitial, "i")) << "a failed display uses the advert up";
  EXPECT_FALSE(network.onScreen());
}

TEST(HouseAdNetwork, AnInterstitialPaysItsImpressionAndClosesOnlyAfterItsDelay) {
  HouseAdNetwork network({.loadLatency = 0, .interstitialCloseDelay = 2, .revenue = 0});
  Recorder events(network);
  network.AttachView();
  network.Load(AdFormat::Interstitial, "i");
  network.Advance(kFrame);
  events.Take();
  network.Show(AdFormat::Interstitial, "i");
  // The extra parentheses are needed: without them the macro would take the comma inside the
  // braces as the start of another argument.
  EXPECT_EQ(events.Take(), (Events{"interstitial displayed i", "interstitial paid i House INTER 0.000000"}));
  ASSERT_TRUE(network.onScreen());
  EXPECT_FALSE(network.onScreen()->closable);
  // A second advert is loaded while the first is on screen, so the show below is refused for being
  // busy and not for want of an advert.
  network.Load(AdFormat::Interstitial, "i");
  network.Advance(kFrame);
  events.Take();
  network.Show(AdFormat::Interstitial, "i");
  EXPECT_EQ(events.Take(), Events{std::string("interstitial display_failed i ") + HouseAdNetwork::kBusy});

  // The Advance that answered the second load has already taken one frame off the delay: about 2 -
  // 0.017 - 1.5 = 0.483 s are left, which the tolerance of 0.05 covers.
  RunFor(network, 1.5);
  // A close that comes too early returns false and leaves the advert up with its countdown
  // running.
  EXPECT_FALSE(network.Close());
  EXPECT_NEAR(network.onScreen()->secondsLeft, 0.5, 0.05);
  RunFor(network, 0.6);
  EXPECT_TRUE(network.onScreen()->closable);
  EXPECT_TRUE(network.Close());
  EXPECT_FALSE(network.onScreen());
  EXPECT_EQ(events.Take(), (Events{"interstitial hidden i"}));
  EXPECT_FALSE(network.Close()) << "nothing left to close";
}

// The call to action takes the player to what the card offers: an interstitial goes at
// once, before its close delay; a rewarded advert stays until it pays.
TEST(HouseAdNetwork, AClickLeavesAnInterstitialAndKeepsARewardedAdvert) {
  HouseAdNetwork network({.loadLatency = 0, .interstitialCloseDelay = 2, .rewardedSeconds = 5});
  Recorder events(network);
  network.AttachView();
  EXPECT_FALSE(network.Click()) << "nothing on screen";
  // Both formats use the same unit id, and each keeps its own advert: showing and leaving the
  // interstitial does not use up the rewarded one, which is shown below without another load.
  network.Load(AdFormat::Interstitial, "u");
  network.Load(AdFormat::Rewarded, "u");
  network.Advance(kFrame);
  network.Show(AdFormat::Interstitial, "u");
  events.Take();
  // The result says whether the click took the advert off the screen: true here, but false for the
  // rewarded one below, though its click is reported too.
  EXPECT_TRUE(network.Click());
  EXPECT_FALSE(network.onScreen());
  EXPECT_EQ(events.Take(), (Events{"interstitial clicked u", "interstitial hidden u"}));

  network.Show(AdFormat::Rewarded, "u");
  events.Take();
  EXPECT_FALSE(network.Click());
  ASSERT_TRUE(network.onScreen());
  EXPECT_EQ(events.Take(), Events{"rewarded clicked u"});
  RunFor(network, 5.1);
  EXPECT_EQ(events.Take(), (Events{"rewarded reward u", "rewarded hidden u"})) << "the click forgoes nothing";
}

TEST(HouseAdNetwork, ARewardedAdvertPaysOnceWhenWatchedToTheEndAndNothingWhenClosedEarly) {
  HouseAdNetwork network({.loadLatency = 0, .rewardedSeconds = 5});
  Recorder events(network);
  network.AttachView();
  // Loads and shows a fresh advert, then drops the loaded, displayed and paid events, so that the
  // checks after it see only what watching or closing brings.
  auto show = [&] {
    network.Load(AdFormat::Rewarded, "r");
    network.Advance(kFrame);
    network.Show(AdFormat::Rewarded, "r");
    events.Take();
  };
  show();
  // 4.9 s are 294 frames of the 300 in the countdown; the 12 frames that follow carry it past the
  // end, where reward and hidden arrive in that order.
  RunFor(network, 4.9);
  EXPECT_TRUE(events.Take().empty());
  EXPECT_NEAR(network.onScreen()->secondsLeft, 0.1, 0.02);
  RunFor(network, 0.2);
  EXPECT_EQ(events.Take(), (Events{"rewarded reward r", "rewarded hidden r"}));
  EXPECT_FALSE(network.onScreen());
  // Longer than a whole countdown, so a timer left running after the advert has gone would show up
  // as a second reward.
  RunFor(network, 6);
  EXPECT_TRUE(events.Take().empty()) << "paid once";

  show();
  RunFor(network, 2);
  EXPECT_TRUE(network.onScreen()->closable) << "a rewarded advert can be closed at any time";
  EXPECT_TRUE(network.Close());
  // Two seconds watched and six more take the time well past the countdown of 5 s; the close must
  // have ended it, so no reward follows.
  RunFor(network, 6);
  EXPECT_EQ(events.Take(), Events{"rewarded hidden r"});
}

TEST(HouseAdNetwork, TheBannerShowsOnceLoadedWithItsOptionsAndHides) {
  HouseAdNetwork network({.loadLatency = 1});
  Recorder events(network);
  network.Load(AdFormat::Banner, "b");
  network.SetBannerExtraParameter("b", "adative_banner", "true");
  network.SetBannerBackgroundColor("b", Color{1, 1, 1, 0});
  // A banner asked for before it has loaded is remembered and reports no display_failed, unlike an
  // interstitial. No view is attached in this test, and the banner does not need one.
  network.Show(AdFormat::Banner, "b");
  EXPECT_FALSE(network.banner()) << "shown once it has loaded";
  RunFor(network, 1.1);
  EXPECT_EQ(events.Take(),
            (Events{"banner loaded b", "banner displayed b", "banner paid b House BANNER 0.000000"}));
  ASSERT_TRUE(network.banner());
  EXPECT_EQ(network.banner()->unitId, "b");
  EXPECT_TRUE(network.banner()->adaptive);
  EXPECT_EQ(network.banner()->background, (Color{1, 1, 1, 0}));

  // Hiding keeps the loaded advert and sends no notification: the next Show displays it at once,
  // with neither Load nor Advance, and pays a new impression.
  network.HideBanner("b");
  EXPECT_FALSE(network.banner());
  network.Show(AdFormat::Banner, "b");
  EXPECT_TRUE(network.banner());
  EXPECT_EQ(events.Take(), (Events{"banner displayed b", "banner paid b House BANNER 0.000000"}));
}

}  // namespace
}  // namespace engine
