/*
 * Shows and hides the reward popups and pays out the coin offer. The views are objects switched on
 * and off by the open and close methods, with tweens and a routine doing the timed parts. The
 * claim and coin-offer views share claimButton and the single OnClaimComplete slot, so opening one
 * replaces the other's action. A video's reward goes from the ad callback to IE_CoinOffer, which
 * flies the coins, pays them, then closes the view and turns drawing back on.
 */
#include "game/progress/popup_manager.h"

#include <string>

#include "engine/store/prefs.h"
#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/ui/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/core/game_play.h"
#include "game/core/progress.h"
#include "game/core/screen_navigation.h"
#include "game/progress/coin_flight.h"
#include "game/services/ads_manager.h"

namespace inkwall {
namespace {

using engine::Prefs;

void Click() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
}

void SetShown(const engine::Handle<engine::Object>& view, bool shown) {
  if (view) view->SetActive(shown);
}

bool Shown(const engine::Handle<engine::Object>& view) { return view && view->activeSelf(); }

void SetCanDraw(bool canDraw) {
  if (GamePlay* game = GamePlay::Instance()) game->CanDraw = canDraw;
}

void ShowBalance(const engine::Handle<engine::Text>& label, int balance) {
  if (label) label->text = std::to_string(balance);
}

}  // namespace

void PopupManager::Awake() {
  SetShown(content1, false);
  SetShown(content2, false);
  SetShown(content3, false);
}

void PopupManager::OnShow(int t, std::function<void()> callback) {
  OnClaimComplete = std::move(callback);
  // A t of 0 or less leaves the label with its earlier text.
  if (t > 0 && randomCoinTxt) randomCoinTxt->text = "+" + std::to_string(t);
  SetShown(content1, true);
  if (!claimButton) return;
  // ClaimClick leaves the button at scale 0, so each opening has to set a scale before the pop:
  // 0.5, up to 1.1 in 0.25 s, then back to 1 in 0.1 s.
  claimButton->transform().SetLocalScale({0.5f, 0.5f});
  engine::ScaleChain(engine::TweenSystem::Of(scene()), claimButton->transform(),
                     {{{1.1f, 1.1f}, 0.25f}, {{1, 1}, 0.1f}});
}

void PopupManager::ClaimClick() {
  Click();
  auto finish = [self = HandleOf<PopupManager>()] {
    if (!self) return;
    // Runs a copy, so that an action which replaces or clears OnClaimComplete does not destroy the
    // function while it is running.
    if (auto claim = self->OnClaimComplete) claim();
    SetShown(self->content1, false);
  };
  auto* rect = claimButton ? claimButton->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return finish();
  auto& tweens = engine::TweenSystem::Of(scene());
  engine::ShakeAnchored(tweens, *rect, 0.1f, 0.1f, 10, 20)
      .OnComplete([&tweens, button = claimButton, finish] {
        if (button) engine::ScaleChain(tweens, button->transform(), {{{0, 0}, 0.2f}}, finish);
      });
}

void PopupManager::ShowContent2(std::function<void()> callback) {
  OnClaimComplete = std::move(callback);
  SetShown(content2, true);
  Click();
  ShowBalance(coinTxt, Prefs::GetInt(Data::GAME_COIN));
  // Drawing stops once the view has opened: the shake and shrink of the claim button are
  // its opening's timing. A view closed before that leaves drawing on.
  const auto stopDrawing = [self = HandleOf<PopupManager>()] {
    if (self && Shown(self->content2)) SetCanDraw(false);
  };
  auto* rect = claimButton ? claimButton->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return stopDrawing();
  auto& tweens = engine::TweenSystem::Of(scene());
  engine::ShakeAnchored(tweens, *rect, 0.1f, 0.1f, 10, 20)
      .OnComplete([&tweens, button = claimButton, stopDrawing] {
        if (button) engine::ScaleChain(tweens, button->transform(), {{{0, 0}, 0.2f}}, stopDrawing);
      });
}

void PopupManager::ShowReward() {
  Click();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  // The answer can come after this component is gone, so the callback holds a handle and tests it.
  ads->ShowReward([self = HandleOf<PopupManager>()](bool earned) {
    if (earned && self) self->StartCoroutine(self->IE_CoinOffer());
  });
}

engine::Routine PopupManager::IE_CoinOffer() {
  // A tally for show only: the loop does not touch the store. From 120 it rises by 50 / 10 = 5 a
  // coin, to 170 at the tenth.
  int counted = Prefs::GetInt(Data::GAME_COIN);
  for (int i = 0; i < kFlyingCoins; ++i) {
    if (start && end) FlyCoin(coin, transform(), *start, *end);
    counted += kOfferReward / kFlyingCoins;
    ShowBalance(coinTxt, counted);
    if (i % 2 == 0) SoundController::PlaySoundEffect(&SoundController::HitCoin);
    co_await engine::Wait(kCoinGap);
  }
  // Paid once the coins have landed, unlike the shop's and the result card's, which pay first.
  Progress::AddCoins(kOfferReward);
  const int balance = Prefs::GetInt(Data::GAME_COIN);
  co_await engine::Wait(kCoinGap);
  ShowBalance(coinHomeTxt, Prefs::GetInt(Data::GAME_COIN));
  if (ScreenNavigation* navigation = ScreenNavigation::Instance()) navigation->SetCoinInGame(balance);
  SetShown(content2, false);
  SetCanDraw(true);
}

// Closes the view by hand. It does not stop a running IE_CoinOffer, which belongs to this
// component and not to content2.
void PopupManager::HideContent2() {
  Click();
  SetShown(content2, false);
  SetCanDraw(true);
}

void PopupManager::ShowContent3(const std::string& spr) {
  SetShown(content3, true);
  if (content3Img) {
    content3Img->sprite = spr;
    // The native size comes from the sprite, so the sprite has to be set first.
    content3Img->SetNativeSize();
  }
  if (!content3) return;
  content3->transform().SetLocalScale({0.5f, 0.5f});
  engine::ScaleChain(engine::TweenSystem::Of(scene()), content3->transform(), {{{1, 1}, 0.3f}});
}

void PopupManager::Hidecontent3() {
  Click();
  SetShown(content3, false);
}

}  // namespace inkwall
