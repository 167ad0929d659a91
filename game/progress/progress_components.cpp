#include "game/progress/progress_components.h"

#include "game/progress/data_manager.h"
#include "game/progress/level_button.h"
#include "game/progress/level_previews.h"
#include "game/progress/level_select.h"
#include "game/progress/popup_manager.h"
#include "game/progress/shop_manager.h"

namespace inkwall {

void RegisterProgressComponents(engine::ComponentRegistry& registry) {
  registry.Add<DataManager>("DataManager");
  registry.Add<LevelSelect>("LevelSelect")
      .Field("content", &LevelSelect::content)
      .Field("previosButton", &LevelSelect::previosButton)
      .Field("nextButton", &LevelSelect::nextButton)
      .Field("pageTxt", &LevelSelect::pageTxt)
      .Field("previewPending", &LevelSelect::previewPending)
      .Method("NextClick", &LevelSelect::NextClick)
      .Method("PreviosClick", &LevelSelect::PreviosClick)
      .Method("CallInit", &LevelSelect::CallInit);
  registry.Add<LevelButton>("LevelButton")
      .Field("lockLvImg", &LevelButton::lockLvImg)
      .Field("unLockLvImg", &LevelButton::unLockLvImg)
      .Field("avatar", &LevelButton::avatar)
      .Field("levelNumTxt", &LevelButton::levelNumTxt)
      .Field("stars", &LevelButton::stars)
      .Field("lockStar", &LevelButton::lockStar)
      .Field("openStar", &LevelButton::openStar)
      .Field("prevewImg", &LevelButton::prevewImg)
      .Method("SelectedLevel", &LevelButton::SelectedLevel);
  registry.Add<LevelPreviewMaker>("LevelPreviewMaker");
  registry.Add<PopupManager>("PopupManager")
      .Field("content1", &PopupManager::content1)
      .Field("content2", &PopupManager::content2)
      .Field("content3", &PopupManager::content3)
      .Field("claimButton", &PopupManager::claimButton)
      .Field("coinTxt", &PopupManager::coinTxt)
      .Field("randomCoinTxt", &PopupManager::randomCoinTxt)
      .Method("ClaimClick", &PopupManager::ClaimClick)
      .Method("HideContent2", &PopupManager::HideContent2)
      .Method("SetNullOnClaim", &PopupManager::SetNullOnClaim);
  registry.Add<ShopManager>("ShopManager")
      .Field("content", &ShopManager::content)
      .Method("HideShopClick", &ShopManager::HideShopClick);
}

}  // namespace inkwall
