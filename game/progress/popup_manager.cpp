#include "game/progress/popup_manager.h"

#include <string>

#include "engine/store/prefs.h"
#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/ui/ui_tweens.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/level/game_manager.h"

namespace inkwall {
namespace {

void Click() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
}

void SetShown(const engine::Handle<engine::Object>& view, bool shown) {
  if (view) view->SetActive(shown);
}

void SetCanDraw(bool canDraw) {
  if (GameManager* game = GameManager::Instance()) game->CanDraw = canDraw;
}

}  // namespace

void PopupManager::Awake() {
  SetShown(content1, false);
  SetShown(content2, false);
  SetShown(content3, false);
}

void PopupManager::OnShow(int t, std::function<void()> callback) {
  OnClaimComplete = std::move(callback);
  if (t > 0 && randomCoinTxt) randomCoinTxt->text = "+" + std::to_string(t);
  SetShown(content1, true);
  if (!claimButton) return;
  claimButton->transform().SetLocalScale({0.5f, 0.5f});
  engine::ScaleChain(engine::TweenSystem::Of(scene()), claimButton->transform(),
                     {{{1.1f, 1.1f}, 0.25f}, {{1, 1}, 0.1f}});
}

void PopupManager::ClaimClick() {
  Click();
  auto finish = [self = HandleOf<PopupManager>()] {
    if (!self) return;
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
  if (coinTxt) coinTxt->text = std::to_string(engine::Prefs::GetInt(Data::GAME_COIN));
  // Drawing stops once the view has opened: the shake and shrink of the claim button are
  // its opening's timing.
  auto* rect = claimButton ? claimButton->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return SetCanDraw(false);
  auto& tweens = engine::TweenSystem::Of(scene());
  engine::ShakeAnchored(tweens, *rect, 0.1f, 0.1f, 10, 20).OnComplete([&tweens, button = claimButton] {
    if (button) engine::ScaleChain(tweens, button->transform(), {{{0, 0}, 0.2f}}, [] { SetCanDraw(false); });
  });
}

void PopupManager::HideContent2() {
  Click();
  SetShown(content2, false);
  SetCanDraw(true);
}

}  // namespace inkwall
