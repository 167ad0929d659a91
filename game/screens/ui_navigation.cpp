#include "game/screens/ui_navigation.h"

#include "engine/core/object.h"
#include "game/audio/sound_controller.h"
#include "game/level/game_manager.h"
#include "game/services/ads_manager.h"

namespace inkwall {

void UINavigation::Awake() { ClaimInstance(*this); }

void UINavigation::ShowResultPanel(int star) {
  // The request is made even when no result follows; its pacing decides whether an
  // advert appears, and navigation never waits for it.
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(nullptr, false);
  if (IsInHome) StartCoroutine(IE_ShowResult(star));
}

engine::Routine UINavigation::IE_ShowResult(int star) {
  co_await engine::Wait(kResultDelay);
  SoundController::StopSoundEffect();
  if (resultPanel) resultPanel->SetActive(true);
  GameManager* game = GameManager::Instance();
  if (game) game->CanBackGame = true;
  // Again: showing the panel may have started effects of its own.
  SoundController::StopSoundEffect();
  if (!game) co_return;
  switch (game->gameStage) {
    case GameStage::lose:
      SoundController::PlaySoundEffect(&SoundController::GameLoseSound);
      if (resultScreenInit) resultScreenInit(false, star);
      break;
    case GameStage::win:
      SoundController::PlaySoundEffect(&SoundController::GameWinSound);
      if (resultScreenInit) resultScreenInit(true, star);
      break;
    default:
      break;
  }
}

}  // namespace inkwall
