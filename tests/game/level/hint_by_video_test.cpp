// The hint button of a level above the first: a rewarded video watched to its end shows the
// level's hint until the next stroke begins, and the button stays for another video until
// the stroke is complete; a video closed early, or none to show, leaves the hint hidden and
// the button where it was.
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/services/ad_mediation.h"
#include "engine/services/analytics.h"
#include "game/audio/sound_controller.h"
#include "game/services/ads_manager.h"
#include "game/services/applovin_manager.h"
#include "level_fixture.h"
#include "tests/game/services/fake_services.h"

namespace inkwall {
namespace {

using Format = engine::AdFormat;

class HintByVideo : public testing::Test {
 protected:
  HintByVideo() {
    SoundController::Instance()->ClickDefaultButton = {
        std::make_shared<const engine::AudioClip>(engine::AudioClip{"click", 0.1f}), 1};
    engine::AdMediation::Use(&mediation);
    engine::Analytics::Use(&analytics);
    auto& ads = f.scene.CreateObject("Ads");
    auto& glue = ads.AddComponent<ApplovinManager>();
    glue.MAX_InterstitialAdUnitId = glue.MAX_RewardedAdUnitId = glue.MAX_BannerAdUnitId = kUnit;
    ads.AddComponent<AdsManager>();
    f.Frame();
    f.game->Play(1);
    f.Frame();
  }
  ~HintByVideo() override {
    f.scene.Clear();
    engine::Analytics::Use(nullptr);
    engine::AdMediation::Use(nullptr);
  }

  bool HintShown() const { return f.InLevel("Hint").activeSelf(); }
  bool ButtonShown() const { return f.Shown("HintButton"); }

  LevelFixture f;
  FakeAdMediation mediation{f.scene.time};
  FakeAnalytics analytics;
};

TEST_F(HintByVideo, AVideoWatchedToItsEndShowsTheHintUntilTheNextStrokeBegins) {
  ASSERT_FALSE(HintShown());
  ASSERT_TRUE(ButtonShown());
  f.game->ShowHint();
  EXPECT_EQ(mediation.shows[Format::Rewarded], 1);
  EXPECT_EQ(f.Count("sound", "name", "click"), 1) << "the button's click";
  EXPECT_FALSE(HintShown()) << "nothing before the reward";
  mediation.Reward();
  mediation.Close(Format::Rewarded);
  f.Frame();
  EXPECT_TRUE(HintShown());
  EXPECT_TRUE(ButtonShown()) << "another video may be watched until the stroke is complete";

  f.Press({-2, 0});
  f.Frames(3);
  EXPECT_FALSE(HintShown()) << "the stroke has begun";
  EXPECT_TRUE(ButtonShown());
  f.Drag({-2, 0}, {2, 0}, 12);
  f.Release();
  f.Frames(2);
  EXPECT_FALSE(HintShown());
  EXPECT_FALSE(ButtonShown()) << "gone with the completed stroke";
}

TEST_F(HintByVideo, AVideoClosedEarlyOrNoneToShowLeavesTheHintHiddenAndTheButtonThere) {
  f.game->ShowHint();
  mediation.Close(Format::Rewarded);
  f.Frames(2);
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(ButtonShown());

  mediation.fill = false;
  mediation.ready[Format::Rewarded] = false;
  f.game->ShowHint();
  f.Frames(2);
  EXPECT_EQ(mediation.shows[Format::Rewarded], 1) << "no second video to show";
  EXPECT_FALSE(HintShown());
  EXPECT_TRUE(ButtonShown());
}

}  // namespace
}  // namespace inkwall
