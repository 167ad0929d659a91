// The advert facade the rest of the game calls: it paces the interstitials by the stored
// "inter_time" and hands every request to the ApplovinManager on its own object.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

class ApplovinManager;

class AdsManager : public engine::Component, public ManagerSingleton<AdsManager> {
 public:
  static constexpr int kDefaultInterTime = 25;

  // Game time since the last paced interstitial was put on screen, or since waking. It
  // stands still while an advert has the game paused.
  float _timeInter = 0;

  void Awake() override;
  void Update() override;
  // On regaining focus, an unpaced interstitial when "inter_resume" is 1 or more.
  void OnApplicationFocus(bool focus) override;

  // With resume false the request is refused until "inter_time" seconds have passed, and
  // an advert actually shown restarts the interval; with resume true it is neither
  // tested nor restarted. `callback` is not used: callers pass none.
  void ShowInterstitial(std::function<void()> callback = nullptr, bool resume = false);
  // A rewarded video: `callback` gets true once the reward is earned, false when no video
  // can be shown, and no call when the player closes it early. Act only on true.
  void ShowReward(std::function<void(bool)> callback);
  // Shows the banner after 1 s of game time (it is shown at start-up without this).
  void ShowBanner();

 private:
  ApplovinManager& Glue() const;
};

}  // namespace inkwall
