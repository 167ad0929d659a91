#include "game/progress/shop_manager.h"

#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_controller.h"
#include "game/core/screen_navigation.h"

namespace inkwall {

void ShopManager::OnEnable() {
  if (!content) return;
  content->transform().SetLocalScale({0, 0});
  engine::ScaleChain(engine::TweenSystem::Of(scene()), content->transform(),
                     {{{1.1f, 1.1f}, 0.3f}, {{1, 1}, 0.1f}});
}

void ShopManager::HideShopClick() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
  auto close = [panel = object().handle()] {
    if (panel) panel->SetActive(false);
    if (ScreenNavigation* navigation = ScreenNavigation::Instance()) navigation->ShowSkeleton();
  };
  if (!content) return close();
  engine::ScaleChain(engine::TweenSystem::Of(scene()), content->transform(),
                     {{{1.1f, 1.1f}, 0.1f}, {{0.5f, 0.5f}, 0.25f}}, close);
}

}  // namespace inkwall
