/*
 * Tells the component registry how scene content can name and wire the progress components: the
 * type, the fields content fills in and the methods it can call. Each chain belongs to the Add it
 * starts from, and a Required marks the Field just before it.
 */
#include "game/progress/progress_components.h"

#include "game/progress/data_manager.h"
#include "game/progress/level_button.h"
#include "game/progress/level_previews.h"
#include "game/progress/level_select.h"
#include "game/progress/popup_manager.h"
#include "game/progress/shop_manager.h"

namespace inkwall {

// The strings are what content uses, and they repeat the members' spelling, odd as in
// previosButton or prevewImg. Changing a string breaks content that still uses the old one, and
// the compiler checks only the member pointers.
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
  // The three views and the skin picture are required; claimButton, start, end and the labels may
  // be left out, and the class tests them before use. OnShow, ShowContent2 and ShowContent3 are
  // not registered, so views are opened from code: ShopManager calls the first and the last.
  registry.Add<PopupManager>("PopupManager")
      .Field("content1", &PopupManager::content1)
      .Required()
      .Field("content2", &PopupManager::content2)
      .Required()
      .Field("content3", &PopupManager::content3)
      .Required()
      .Field("claimButton", &PopupManager::claimButton)
      .Field("coin", &PopupManager::coin)
      .Field("start", &PopupManager::start)
      .Field("end", &PopupManager::end)
      .Field("coinTxt", &PopupManager::coinTxt)
      .Field("coinHomeTxt", &PopupManager::coinHomeTxt)
      .Field("randomCoinTxt", &PopupManager::randomCoinTxt)
      .Field("content3Img", &PopupManager::content3Img)
      .Required()
      .Method("ClaimClick", &PopupManager::ClaimClick)
      .Method("ShowReward", &PopupManager::ShowReward)
      .Method("HideContent2", &PopupManager::HideContent2)
      .Method("Hidecontent3", &PopupManager::Hidecontent3)
      .Method("SetNullOnClaim", &PopupManager::SetNullOnClaim);
  // ItemClick takes an object, so content must pass the pressed button's own. SpawnCoin is not
  // registered; it is reached through the claim action that WatchVideoClick hands to the popup.
  registry.Add<ShopManager>("ShopManager")
      .Field("sprLst", &ShopManager::sprLst)
      .Required()
      .Field("buttonLst", &ShopManager::buttonLst)
      .Required()
      .Field("content", &ShopManager::content)
      .Field("purchaseBtn", &ShopManager::purchaseBtn)
      .Required()
      .Field("selectSpr", &ShopManager::selectSpr)
      .Field("unSelectSpr", &ShopManager::unSelectSpr)
      .Field("unknowPlayerSpr", &ShopManager::unknowPlayerSpr)
      .Required()
      .Field("randomSpr", &ShopManager::randomSpr)
      .Field("coinTxt", &ShopManager::coinTxt)
      .Field("coinInHomeTxt", &ShopManager::coinInHomeTxt)
      .Field("startCoin", &ShopManager::startCoin)
      .Field("coinTrs", &ShopManager::coinTrs)
      .Field("coin", &ShopManager::coin)
      .Field("popup", &ShopManager::popup)
      .Required()
      .Method("ItemClick", &ShopManager::ItemClick)
      .Method("UnlockRandom", &ShopManager::UnlockRandom)
      .Method("WatchVideoClick", &ShopManager::WatchVideoClick)
      .Method("HideShopClick", &ShopManager::HideShopClick);
}

}  // namespace inkwall
