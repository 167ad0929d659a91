/*
 * Moves the game between its screens. A tap handler usually tests the mMultiTouch guard, clicks,
 * and starts a fade whose callback swaps the panels and destroys or starts a level at full cover,
 * where the change can't be seen. Which level to start comes from the stored PASS_LEVEL and
 * CURRENT_LEVEL, and the index goes through Playable before it reaches the game manager. A level's
 * end comes in through ShowResultPanel, whose delayed routine fills the result panel unless it is
 * stopped first. The guard, the fade cover and the routine id are the state these paths share, so
 * a new path has to leave all three consistent.
 */
#include "game/screens/ui_navigation.h"

#include <cmath>
#include <string>

#include "engine/core/object.h"
#include "engine/core/trace.h"
#include "engine/render/camera.h"
#include "engine/store/prefs.h"
#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/core/progress.h"
#include "game/level/game_manager.h"
#include "game/progress/popup_manager.h"
#include "game/screens/result_ui_mananger.h"
#include "game/services/ads_manager.h"
#include "game/services/firebase_manager.h"

namespace inkwall {
namespace {

using engine::Prefs;

constexpr float kSettingTurnSeconds = 0.2f;

// An unassigned panel is passed over, so a scene that lacks one of the screens can still change
// between the others.
void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// With resume false the request is subject to the advert interval: at the default of 25, one made
// 10 s after the last advert is dropped without notice.
void RequestInterstitial() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, false);
}

void PlayMusic(SoundController::Slot music) { SoundController::PlayBackgroundSound(music, true); }

// The world point under the middle of a button as it is drawn now; without a camera world
// points are screen points, as the pointer's are.
engine::Vec2 DrawnCentre(const engine::Object& button, const engine::Camera* camera) {
  const auto* rect = button.GetComponent<engine::RectTransform>();
  if (!rect) return button.transform().position();
  const engine::Vec2 centre = rect->screenRect().center();
  return camera ? camera->ScreenToWorldPoint(centre) : centre;
}

}  // namespace

void UINavigation::Awake() { ClaimInstance(*this); }

void UINavigation::Start() { Init(); }

void UINavigation::Init() {
  PlayMusic(&SoundController::BGHomeMusic);
  SetShown(homePanel, true);
  SetShown(dogeSkeleton, true);
  for (const auto& panel : {selectLevelPanel, gamePlayPanel, settingPanel, fadePanel, resultPanel, shopPanel})
    SetShown(panel, false);
  RefreshCoins(coinHomeTxt);
}

// The position in this list is the index into traced_, so the order has to stay the same from
// frame to frame.
std::vector<engine::Handle<engine::Object>> UINavigation::Screens() const {
  return {homePanel, selectLevelPanel, gamePlayPanel, settingPanel, resultPanel, shopPanel, fadePanel};
}

// Compares the state at the end of the frame with the one last traced, so a screen hidden and
// shown again within one frame leaves no record.
void UINavigation::LateUpdate() {
  const auto screens = Screens();
  // New entries start as hidden: on the first frame the screens already visible are traced as
  // shown, and the hidden ones give no record.
  traced_.resize(screens.size(), false);
  for (size_t i = 0; i < screens.size(); ++i) {
    const bool shown = screens[i] && screens[i]->activeSelf();
    if (shown == traced_[i]) continue;
    traced_[i] = shown;
    engine::Trace::Emit("screen", {{"name", screens[i]->name}, {"visible", shown}});
  }
}

void UINavigation::Click() const {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
}

// Copies the stored total at this moment. The label does not follow later changes, which is why
// the screen changes refresh it again.
void UINavigation::RefreshCoins(const engine::Handle<engine::Text>& label) const {
  if (label) label->text = std::to_string(Prefs::GetInt(Data::GAME_COIN));
}

// The test is >= so that an index past the last level also goes to 9 instead of counting on; below
// it, 3 simply gives 4.
int UINavigation::NextIndex(int index) const {
  return index >= Data::LAST_LEVEL ? kLevelAfterTheLast : index + 1;
}

// Falls back in two steps. With 12 levels loaded, index 12 has none and becomes 9; with only 8
// loaded, 9 is missing as well and the result is 0. An empty slot in the list counts as no level.
int UINavigation::Playable(int index) const {
  const GameManager* game = GameManager::Instance();
  if (!game) return index;
  const auto has = [game](int i) {
    return i >= 0 && i < static_cast<int>(game->levels.size()) && game->levels[static_cast<size_t>(i)];
  };
  if (has(index)) return index;
  return has(kLevelAfterTheLast) ? kLevelAfterTheLast : 0;
}

void UINavigation::PlayLevel(int index, bool sendEvent) {
  if (GameManager* game = GameManager::Instance()) game->Play(Playable(index), sendEvent);
}

void UINavigation::StartLevel(int index) {
  SetShown(homePanel, false);
  SetShown(selectLevelPanel, false);
  SetShown(dogeSkeleton, false);
  SetShown(gamePlayPanel, true);
  PlayLevel(index, true);
  RefreshCoins(coinGamePlayTxt);
}

// The fades.

engine::Routine UINavigation::FadeScreen(std::function<void()> callback) {
  return Fade(std::move(callback), kFadeUpWait, kFadeDownWait, true);
}

engine::Routine UINavigation::FadeScreenToReplay(std::function<void()> callback) {
  return Fade(std::move(callback), kReplayFadeUpWait, kReplayFadeDownWait, false);
}

engine::Routine UINavigation::Fade(std::function<void()> callback, float upWait, float downWait,
                                   bool guards) {
  if (guards) mMultiTouch = true;
  auto* cover = fadePanel ? fadePanel->GetComponent<engine::Image>() : nullptr;
  // Holds a handle, not the bare pointer, because the image may be destroyed during one of the
  // waits. Without an image the steps still run and the callback is still called, only with
  // nothing drawn.
  const auto apply = [cover = cover ? cover->HandleOf<engine::Image>() : nullptr](float alpha) {
    if (cover) cover->color = {kFadeGrey, kFadeGrey, kFadeGrey, alpha};
  };
  // Accumulated step by step, as the cover has always been: the last step lands within
  // rounding of 1 and of 0.
  float alpha = 0;
  apply(alpha);
  SetShown(fadePanel, true);
  for (int i = 0; i < kFadeSteps; ++i) {
    alpha += 0.1f;
    apply(alpha);
    co_await engine::Wait(upWait);
  }
  // Runs after the last step up has been held and before the first step down, so whatever it swaps
  // is behind the opaque cover.
  if (callback) callback();
  for (int i = 0; i < kFadeSteps; ++i) {
    alpha -= 0.1f;
    apply(alpha);
    co_await engine::Wait(downWait);
  }
  SetShown(fadePanel, false);
  if (guards) mMultiTouch = false;
}

// The result is true when the point is clear of the buttons and false when it lies within
// kButtonClearance of an active one's centre. The input must be in the same space as DrawnCentre,
// world points when there is a camera.
bool UINavigation::IsOverButton(engine::Vec2 input) const {
  const engine::Camera* camera = engine::Camera::MainOf(scene());
  for (const auto& button : buttonsIngame)
    if (button && button->activeInHierarchy() &&
        glm::distance(DrawnCentre(*button, camera), input) < kButtonClearance)
      return false;
  return true;
}

// The screens' buttons.

void UINavigation::PlayClick() {
  if (Refused()) return;
  mMultiTouch = true;
  Click();
  if (!Prefs::HasKey(Data::CURRENT_LEVEL)) Prefs::SetInt(Data::CURRENT_LEVEL, 0);
  if (!Prefs::HasKey(Data::PASS_LEVEL)) Prefs::SetInt(Data::PASS_LEVEL, 0);
  StartCoroutine(FadeScreen([this] {
    SetShown(homePanel, false);
    SetShown(dogeSkeleton, false);
    SetShown(gamePlayPanel, true);
    // Play resumes at PASS_LEVEL, whereas replay and next work from CURRENT_LEVEL.
    PlayLevel(Prefs::GetInt(Data::PASS_LEVEL), true);
    RefreshCoins(coinGamePlayTxt);
    mMultiTouch = false;
  }));
}

// Opens the level select in silence: music and effects both stop at full cover, and a click still
// sounding then is cut with them.
void UINavigation::SelectLevelClick() {
  if (Refused()) return;
  Click();
  StartCoroutine(FadeScreen([this] {
    SetShown(selectLevelPanel, true);
    SetShown(gamePlayPanel, false);
    SetShown(resultPanel, false);
    SetShown(homePanel, false);
    SetShown(dogeSkeleton, false);
    if (GameManager* game = GameManager::Instance()) game->DestroyOldLevel();
    SoundController::StopBackgroundSound();
    SoundController::StopSoundEffect();
  }));
}

void UINavigation::LevelSelected(int index) {
  if (Refused()) return;
  mMultiTouch = true;
  Click();
  StartCoroutine(FadeScreen([this, index] {
    StartLevel(index);
    mMultiTouch = false;
  }));
}

void UINavigation::BackSselectLevelClick() {
  if (Refused()) return;
  Click();
  StartCoroutine(FadeScreen([this] {
    SetShown(homePanel, true);
    SetShown(dogeSkeleton, true);
    SetShown(selectLevelPanel, false);
    RefreshCoins(coinHomeTxt);
  }));
}

void UINavigation::BackGamePlayClick() {
  if (Refused()) return;
  mMultiTouch = true;
  Click();
  GameManager* game = GameManager::Instance();
  if (game && !game->CanBackGame) {
    // This refusal comes after the click, so the tap is heard although nothing opens. The guard
    // set above has to be dropped here, since no fade follows to clear it.
    mMultiTouch = false;
    return;
  }
  StartCoroutine(FadeScreen([this] {
    PlayMusic(&SoundController::BGHomeMusic);
    if (GameManager* game = GameManager::Instance()) game->DestroyOldLevel();
    SetShown(homePanel, false);
    SetShown(dogeSkeleton, false);
    SetShown(gamePlayPanel, false);
    SetShown(selectLevelPanel, true);
    SetShown(resultPanel, false);
    mMultiTouch = false;
  }));
}

void UINavigation::HomeClick() {
  GameManager* game = GameManager::Instance();
  if (Refused() || (game && !game->CanBackGame)) return;
  // Stopped before the click, so that the click itself is heard.
  SoundController::StopSoundEffect();
  Click();
  RequestInterstitial();
  IsInHome = false;
  if (game) game->DestroyOldLevel();
  StartCoroutine(FadeScreen([this] {
    SetShown(homePanel, true);
    SetShown(dogeSkeleton, true);
    SetShown(selectLevelPanel, false);
    SetShown(gamePlayPanel, false);
    SetShown(resultPanel, false);
    RefreshCoins(coinHomeTxt);
  }));
}

void UINavigation::ShowShopClick() {
  if (Refused()) return;
  mMultiTouch = true;
  Click();
  SetShown(shopPanel, true);
  SetShown(dogeSkeleton, false);
  mMultiTouch = false;
}

void UINavigation::ShowSkeleton() { SetShown(dogeSkeleton, true); }

void UINavigation::SettingClick(engine::Handle<engine::Object> settingBtn) {
  if (Refused()) return;
  mMultiTouch = true;
  Click();
  auto& tweens = engine::TweenSystem::Of(scene());
  if (settingBtn) {
    // A full turn each time: from where the last one left it, read as less than a turn.
    engine::Transform& turned = settingBtn->transform();
    turned.SetLocalRotation(std::fmod(turned.localRotation(), 360.0f));
    // The target is a world angle: the parent's share (world minus local) plus 360. After one turn
    // the local angle 360 is read as 0; under a parent turned by 30 the target is then 30 - 0 +
    // 360 = 390, again one full turn.
    tweens.Rotate(turned, turned.rotation() - turned.localRotation() + 360, kSettingTurnSeconds);
  }
  // Without a dialog box there is no tween whose end would clear the guard, so it is cleared here.
  if (!settingPanel || settingPanel->transform().childCount() == 0) {
    SetShown(settingPanel, true);
    mMultiTouch = false;
    return;
  }
  engine::Transform& dialog = settingPanel->transform().GetChild(0);
  // Shrunk to nothing before the overlay is shown, or the dialog would appear at its old size
  // before it pops in.
  dialog.SetLocalScale({0, 0});
  SetShown(settingPanel, true);
  // Overshoots to 1.1 and settles at 1. The guard is held until the chain ends, and the handle
  // covers the case that this component is gone by then.
  engine::ScaleChain(tweens, dialog, {{{1.1f, 1.1f}, 0.2f}, {{1, 1}, 0.05f}},
                     [self = HandleOf<UINavigation>()] {
                       if (self) self->mMultiTouch = false;
                     });
}

void UINavigation::AddCoinClick() {
  if (Refused()) return;
  Click();
  if (popup) popup->ShowContent2(nullptr);
}

void UINavigation::SetCoinInGame(int value) {
  if (coinGamePlayTxt) coinGamePlayTxt->text = std::to_string(value);
}

void UINavigation::OpenFeature(GameFeature feature) { StartCoroutine(IE_OpenFeature(feature)); }

engine::Routine UINavigation::IE_OpenFeature(GameFeature feature) {
  // The advert may have come up in the middle of a screen change, which it held: that
  // change ends first.
  while (Refused() || (fadePanel && fadePanel->activeSelf())) co_await engine::NextFrame();
  StartCoroutine(FadeScreen([this, feature] { ShowFeature(feature); }));
}

void UINavigation::ShowFeature(GameFeature feature) {
  GameManager* game = GameManager::Instance();
  // The result panel opens without hiding the game panel, so this is also true while a result is
  // on screen.
  const bool inLevel = gamePlayPanel && gamePlayPanel->activeSelf();
  if (inLevel) {
    // A result still waiting out its delay would otherwise open over the feature.
    StopCoroutine(resultRoutine_);
    IsInHome = false;
    if (game) game->DestroyOldLevel();
    SoundController::StopSoundEffect();
  }
  for (const auto& panel : {gamePlayPanel, resultPanel, settingPanel}) SetShown(panel, false);
  if (feature == GameFeature::LevelSelect) {
    SetShown(homePanel, false);
    SetShown(dogeSkeleton, false);
    SetShown(shopPanel, false);
    SetShown(selectLevelPanel, true);
    SoundController::StopBackgroundSound();
    return;
  }
  // The shop belongs to home: home's music plays again when coming from elsewhere.
  const bool atHome = homePanel && homePanel->activeSelf();
  // Home has to be tested before the lines below show it, or its music would never be restarted.
  if (!atHome) PlayMusic(&SoundController::BGHomeMusic);
  SetShown(selectLevelPanel, false);
  SetShown(homePanel, true);
  RefreshCoins(coinHomeTxt);
  SetShown(dogeSkeleton, false);
  SetShown(shopPanel, true);
}

// Coins and level progress are in this store and go with it, as does the stored advert interval,
// which then falls back to its default. Labels keep their text until they are next refreshed.
void UINavigation::ClearData() { Prefs::DeleteAll(); }

// The level actions.

void UINavigation::ReplayInGameClick() {
  if (Refused()) return;
  // A pending result and a running fade are abandoned; the replay fade sets the cover anew.
  StopAllCoroutines();
  // The replay cover does not touch the guard, so it is set here and cleared by the callback at
  // full cover.
  mMultiTouch = true;
  ReplayClick = true;
  RequestInterstitial();
  if (GameManager* game = GameManager::Instance()) game->StopBeeSound();
  SoundController::StopSoundEffect();
  Click();
  SetShown(resultPanel, false);
  StartCoroutine(FadeScreenToReplay([this] {
    if (GameManager* game = GameManager::Instance()) game->DestroyOldLevel();
    PlayLevel(Prefs::GetInt(Data::CURRENT_LEVEL), false);
    mMultiTouch = false;
  }));
}

void UINavigation::ReplayOnResultClick() {
  Click();
  RequestInterstitial();
  // This also cuts the click just started.
  SoundController::StopSoundEffect();
  PlayMusic(&SoundController::BGGamePlayMusic);
  StartCoroutine(FadeScreen([this] {
    SetShown(resultPanel, false);
    SetShown(gamePlayPanel, true);
    if (GameManager* game = GameManager::Instance()) game->DestroyOldLevel();
    PlayLevel(Prefs::GetInt(Data::CURRENT_LEVEL), true);
  }));
}

void UINavigation::NextLevelClick() {
  if (Refused()) return;
  SoundController::StopSoundEffect();
  Click();
  GoToNextLevel();
}

void UINavigation::NextLevel(bool) {
  if (Refused()) return;
  // The click comes first here, so stopping the effects cuts it at once.
  Click();
  SoundController::StopSoundEffect();
  GoToNextLevel();
}

void UINavigation::GoToNextLevel() {
  PlayMusic(&SoundController::BGGamePlayMusic);
  StartCoroutine(FadeScreen([this] {
    SetShown(resultPanel, false);
    SetShown(gamePlayPanel, true);
    RefreshCoins(coinGamePlayTxt);
    if (GameManager* game = GameManager::Instance()) game->DestroyOldLevel();
    // CURRENT_LEVEL is read at full cover, not at the tap, so the level that follows depends on
    // what is stored by then.
    PlayLevel(NextIndex(Prefs::GetInt(Data::CURRENT_LEVEL)), true);
  }));
}

void UINavigation::SkipLevelClick(bool) {
  // Only this one sound is stopped; other effects play on while the video is asked for.
  SoundController::StopSoundEffect(&SoundController::BeeSound);
  Click();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The answer can come long after the tap, or not at all, so the component is held by handle and
  // tested when it arrives.
  ads->ShowReward([self = HandleOf<UINavigation>()](bool earned) {
    GameManager* game = GameManager::Instance();
    if (!earned || !self || !game) return;
    const int level = game->_currentLevelIndex;
    // A skipped level counts as won: reported so, and recorded with one star.
    if (FirebaseManager* analytics = FirebaseManager::Instance())
      analytics->LogEvent("win_level_" + FirebaseManager::EventLevel(level), "", int64_t{0});
    Progress::ApplySkip(level);
    SetShown(self->resultPanel, false);
    // The next level follows from the captured index, so nothing ApplySkip stores can change it.
    // The answer arrives while the advert still holds the time scale at 0; the waits of this fade
    // count only once the game resumes.
    self->StartCoroutine(self->FadeScreenToReplay([nav = self.get(), level] {
      if (GameManager* game = GameManager::Instance()) game->DestroyOldLevel();
      nav->PlayLevel(nav->NextIndex(level), false);
      nav->mMultiTouch = false;
    }));
  });
}

// The result.

void UINavigation::ShowResultPanel(int star) {
  // The request is made even when no result follows; its pacing decides whether an
  // advert appears, and navigation never waits for it.
  RequestInterstitial();
  if (IsInHome) resultRoutine_ = StartCoroutine(IE_ShowResult(star));
}

engine::Routine UINavigation::IE_ShowResult(int star) {
  // This is game time: an interstitial put up by the request in ShowResultPanel holds the delay,
  // and the rest of it runs after the advert goes.
  co_await engine::Wait(kResultDelay);
  SoundController::StopSoundEffect();
  SetShown(resultPanel, true);
  GameManager* game = GameManager::Instance();
  // Lets BackGamePlayClick and HomeClick act again, as both refuse while this is false.
  if (game) game->CanBackGame = true;
  // Again: showing the panel may have started effects of its own.
  SoundController::StopSoundEffect();
  if (!game) co_return;
  ResultUIMananger* result = resultPanel ? resultPanel->GetComponent<ResultUIMananger>() : nullptr;
  // The stage as it stands after the delay decides between win and loss; `star` is only passed on.
  // In any other stage the panel is shown without being filled.
  switch (game->gameStage) {
    case GameStage::lose:
      SoundController::PlaySoundEffect(&SoundController::GameLoseSound);
      if (result) result->Init(false, star);
      break;
    case GameStage::win:
      SoundController::PlaySoundEffect(&SoundController::GameWinSound);
      if (result) result->Init(true, star);
      break;
    default:
      break;
  }
}

}  // namespace inkwall
