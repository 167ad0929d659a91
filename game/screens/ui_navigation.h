// The screen navigation of the game: which screen is shown, the taps that change it behind
// a grey fade, the starting of levels, the in-level and result actions, the coin labels,
// and the result presented one second after a level ends. Every screen it owns is traced
// as a "screen" record when it is shown or hidden.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "engine/ui/text.h"
#include "game/core/screen_navigation.h"

namespace inkwall {

class PopupManager;

class UINavigation : public ScreenNavigation {
 public:
  static constexpr float kResultDelay = 1.0f;
  // The grey of the fade cover, and its steps: ten up, the switch, ten down.
  static constexpr float kFadeGrey = 0.5f;
  static constexpr int kFadeSteps = 10;
  static constexpr float kFadeUpWait = 0.01f, kFadeDownWait = 0.005f;
  static constexpr float kReplayFadeUpWait = 0.03f, kReplayFadeDownWait = 0.02f;
  // Next after the last level goes on with this level index, the tenth level.
  static constexpr int kLevelAfterTheLast = 9;

  engine::Handle<PopupManager> popup;
  engine::Handle<engine::Object> homePanel;
  engine::Handle<engine::Object> selectLevelPanel;
  engine::Handle<engine::Object> gamePlayPanel;
  // The settings overlay; its first child is the dialog box that pops in.
  engine::Handle<engine::Object> settingPanel;
  // The result screen, carrying the ResultUIMananger that fills it.
  engine::Handle<engine::Object> resultPanel;
  // A full-screen cover with an image whose colour the fades set.
  engine::Handle<engine::Object> fadePanel;
  engine::Handle<engine::Object> shopPanel;
  engine::Handle<engine::Text> coinHomeTxt;
  engine::Handle<engine::Text> coinGamePlayTxt;
  // The animated dog of the home screen, hidden whenever home is left or the shop covers it.
  engine::Handle<engine::Object> dogeSkeleton;

  static UINavigation* Instance() { return dynamic_cast<UINavigation*>(ScreenNavigation::Instance()); }

  void Awake() override;
  void Start() override;
  // Traces the screens shown or hidden during the frame.
  void LateUpdate() override;

  // The start-up screen: home with its music, every other screen hidden.
  void Init();

  // Tap handlers of the screens' buttons. While the guard is set (a fade runs), each of
  // them does nothing, not even the click sound, unless it says otherwise.
  void PlayClick();
  void SelectLevelClick();
  void LevelSelected(int index) override;
  void BackSselectLevelClick();
  void BackGamePlayClick();
  void HomeClick();
  void ShowShopClick();
  void ShowSkeleton() override;
  // `settingBtn` is the tapped button's own object, which turns once as the dialog pops in.
  void SettingClick(engine::Handle<engine::Object> settingBtn);
  void AddCoinClick();
  void SetCoinInGame(int value) override;
  // The level select opens as from home; the shop opens over home. A level in play, or its
  // result still to come, is left as going home leaves it.
  void OpenFeature(GameFeature feature) override;
  // Deletes every stored key; available to a control.
  void ClearData();

  // The level actions. Replay from the result screen and skip do not test the guard.
  void ReplayInGameClick();
  void ReplayOnResultClick();
  void NextLevelClick();
  void NextLevel(bool isPushEvent);
  void SkipLevelClick(bool isPushEvent);
  // Accepted and without effect: the hint is the game manager's, every level unlocked is
  // IstestMode.
  void ShowHintClick() {}
  void OpenAllLevel() {}

  // Each button is where it is drawn: the middle of its rectangle on the screen, through the
  // camera that shows the world (a button without a rectangle stands where its transform
  // is). A hidden button guards nothing.
  bool IsOverButton(engine::Vec2 input) const override;

  // Called by the game manager when a level ends: `star` is 1..3 after a win, 0 after a
  // loss. Always requests a paced interstitial; presents the result one second later
  // only while IsInHome.
  void ShowResultPanel(int star) override;

  // Starts `index` at once, as a level tile does at full cover of its fade: the program's
  // own start of a level.
  void StartLevel(int index);
  // The level that follows `index`: the next one, or the tenth after the last level (also
  // after the last level the game ships).
  int NextIndex(int index) const;

  // The cover over a screen change: ten steps up, `callback` at full cover, ten down. It
  // sets the guard and clears it at its end.
  engine::Routine FadeScreen(std::function<void()> callback);
  // The slower cover of a replay or a skip, which leaves the guard alone.
  engine::Routine FadeScreenToReplay(std::function<void()> callback);

 private:
  engine::Routine Fade(std::function<void()> callback, float upWait, float downWait, bool guards);
  engine::Routine IE_ShowResult(int star);
  engine::Routine IE_OpenFeature(GameFeature feature);
  // At full cover of the fade to a feature: what was shown goes, the feature shows.
  void ShowFeature(GameFeature feature);
  // Whether a guarded handler may act now; a refused one does nothing at all.
  bool Refused() const { return mMultiTouch; }
  void Click() const;
  void RefreshCoins(const engine::Handle<engine::Text>& label) const;
  // A level index the game can play: one without a level goes on as after the last level.
  int Playable(int index) const;
  void PlayLevel(int index, bool sendEvent);
  // The game music, and the fade into the level after the current one.
  void GoToNextLevel();
  std::vector<engine::Handle<engine::Object>> Screens() const;

  bool mMultiTouch = false;
  // The result presentation still to come, if any: leaving for a feature cancels it.
  engine::RoutineId resultRoutine_ = 0;
  // Whether each of Screens() was shown when last traced.
  std::vector<bool> traced_;
};

}  // namespace inkwall
