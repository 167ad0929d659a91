/*
 * Runs the skin shop on top of the saved preferences: ownership, the chosen skin and the balance
 * are read from the store when needed, and unlocking_ is the only progress kept in memory.
 * Selecting and unlocking write to the store first and then call InitUI, which redraws the panel
 * from it. The random unlock is a routine that highlights the locked skins before it charges. A
 * video's reward passes from the ad callback to the claim popup, and from the claim to SpawnCoin,
 * which pays and starts the flight.
 */
#include "game/progress/shop_manager.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/trace.h"
#include "engine/store/prefs.h"
#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/core/progress.h"
#include "game/core/screen_navigation.h"
#include "game/progress/coin_flight.h"
#include "game/progress/popup_manager.h"
#include "game/services/ads_manager.h"

namespace inkwall {
namespace {

using engine::Prefs;

void Click() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
}

// A "shop" trace record, so that a run's purchases can be followed.
void TraceShop(const char* action, nlohmann::json fields = nlohmann::json::object()) {
  fields["action"] = action;
  engine::Trace::Emit("shop", fields);
}

engine::Image* ImageOf(const engine::Handle<engine::Object>& object) {
  return object ? object->GetComponent<engine::Image>() : nullptr;
}

}  // namespace

void ShopManager::OnEnable() {
  if (content) {
    // HideShopClick leaves the body at 0.5, so the pop has to start from a set scale.
    content->transform().SetLocalScale({0, 0});
    engine::ScaleChain(engine::TweenSystem::Of(scene()), content->transform(),
                       {{{1.1f, 1.1f}, 0.3f}, {{1, 1}, 0.1f}});
  }
  InitUI();
}

// Hiding the panel ends IE_UnlockRandom in mid-highlight, before it can clear the flag itself;
// left set, the flag would block every later UnlockRandom.
void ShopManager::OnDisable() { unlocking_ = false; }

// OnEnable has already drawn the panel by now, on a first run with skin 0 still locked, so it is
// drawn again once the key is written.
void ShopManager::Start() {
  UpdateKey(0);
  InitUI();
}

void ShopManager::InitUI() {
  const int balance = Prefs::GetInt(Data::GAME_COIN);
  for (const auto& label : {coinTxt, coinInHomeTxt})
    if (label) label->text = std::to_string(balance);
  int locked = 0;
  for (int skin = 0; skin < SkinCount(); ++skin) {
    SetFrame(skin, unSelectSpr);
    const bool owned = Prefs::HasKey(Key(skin));
    const auto& icons = owned ? sprLst : unknowPlayerSpr;
    if (skin < static_cast<int>(icons.size())) SetIcon(skin, icons[static_cast<size_t>(skin)]);
    if (!owned) ++locked;
  }
  SetFrame(ChosenSkin(), selectSpr);
  // With a price of 200, a balance of 200 enables the button and 199 does not.
  if (purchaseBtn) purchaseBtn->interactable = !unlocking_ && locked > 0 && balance >= mPrice;
}

void ShopManager::ItemClick(engine::Handle<engine::Object> obj) {
  Click();
  const int skin = obj ? obj->transform().GetSiblingIndex() : -1;
  if (skin < 0 || skin >= SkinCount() || !Prefs::HasKey(Key(skin))) return;
  Prefs::SetInt(Data::GAME_SKIN, skin);
  TraceShop("select", {{"skin", skin}});
  InitUI();
}

void ShopManager::UnlockRandom() {
  if (unlocking_) return;
  Click();
  StartCoroutine(IE_UnlockRandom());
}

engine::Routine ShopManager::IE_UnlockRandom() {
  const int count = SkinCount();
  // A first draw that may hit an owned skin; after the highlight it is repeated until it hits a
  // locked one. With only 2 and 5 locked, a 3 is thrown away and a 5 kept.
  int skin = random().Range(0, count);
  const std::vector<int> locked = LockedSkins();
  if (locked.empty()) co_return;

  unlocking_ = true;
  if (purchaseBtn) purchaseBtn->interactable = false;
  TraceShop("unlock_start", {{"locked", locked}});
  // Three locked skins take 5 * 3 * 0.1 = 1.5 s, and nothing is charged until the last flash is
  // over.
  for (int pass = 0; pass < kHighlightPasses; ++pass) {
    for (const int flashed : locked) {
      SoundController::PlaySoundEffect(&SoundController::RandomSkin);
      SetFrame(flashed, randomSpr);
      TraceShop("highlight", {{"skin", flashed}, {"pass", pass}});
      co_await engine::Wait(kHighlightFlash);
      SetFrame(flashed, unSelectSpr);
    }
  }
  // Cleared before InitUI, which keeps the unlock button off while it is set.
  unlocking_ = false;
  // Ownership is read afresh after the waits: with no locked skin left, the draw below would never
  // end.
  if (LockedSkins().empty()) {
    InitUI();
    co_return;
  }

  while (Prefs::HasKey(Key(skin))) skin = random().Range(0, count);
  // The charge, the skin and the choice in one write: a purchase is kept whole or not at all.
  const int balance = Prefs::GetInt(Data::GAME_COIN) - mPrice;
  Prefs::SetInts({{Data::GAME_COIN, balance}, {Key(skin), 1}, {Data::GAME_SKIN, skin}});
  TraceShop("unlocked", {{"skin", skin}, {"coins", balance}});
  if (popup) popup->ShowContent3(sprLst[static_cast<size_t>(skin)]);
  SoundController::PlaySoundEffect(&SoundController::GetIems);
  InitUI();
}

void ShopManager::WatchVideoClick() {
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowReward([self = HandleOf<ShopManager>()](bool earned) {
      if (!earned || !self || !self->popup) return;
      self->popup->OnShow(mReward, [self] {
        if (self) self->SpawnCoin();
      });
    });
  }
  Click();
}

void ShopManager::SpawnCoin() {
  if (!object().activeInHierarchy()) return;
  // Paid before the flight, so closing the panel midway costs only the animation.
  Progress::AddCoins(mReward);
  const int balance = Prefs::GetInt(Data::GAME_COIN);
  TraceShop("video_reward", {{"coins", mReward}, {"balance", balance}});
  StartCoroutine(IE_SpawnCoin());
}

engine::Routine ShopManager::IE_SpawnCoin() {
  for (int i = 0; i < kFlyingCoins; ++i) {
    if (startCoin && coinTrs) FlyCoin(coin, transform(), *startCoin, *coinTrs);
    if (i % 2 == 0) SoundController::PlaySoundEffect(&SoundController::HitCoin);
    co_await engine::Wait(kCoinGap);
  }
  InitUI();
}

void ShopManager::HideShopClick() {
  Click();
  // Holds a handle, since it runs when the 0.35 s scaling is over and the panel may be gone by
  // then.
  auto close = [panel = object().handle()] {
    if (panel) panel->SetActive(false);
    if (ScreenNavigation* navigation = ScreenNavigation::Instance()) navigation->ShowSkeleton();
  };
  if (!content) return close();
  engine::ScaleChain(engine::TweenSystem::Of(scene()), content->transform(),
                     {{{1.1f, 1.1f}, 0.1f}, {{0.5f, 0.5f}, 0.25f}}, close);
}

void ShopManager::UpdateKey(int value) {
  // Ownership is the presence of the key; its value is not looked at.
  if (!Prefs::HasKey(Key(value))) Prefs::SetInt(Key(value), 1);
}

std::vector<int> ShopManager::LockedSkins() const {
  std::vector<int> locked;
  for (int skin = 0; skin < SkinCount(); ++skin)
    if (!Prefs::HasKey(Key(skin))) locked.push_back(skin);
  return locked;
}

int ShopManager::ChosenSkin() const {
  const int skin = Prefs::GetInt(Data::GAME_SKIN);
  return skin >= 0 && skin < SkinCount() ? skin : 0;
}

void ShopManager::SetFrame(int skin, const std::string& sprite) const {
  // InitUI counts skins by sprLst, and buttonLst may be shorter.
  if (skin < 0 || skin >= static_cast<int>(buttonLst.size())) return;
  if (engine::Image* frame = ImageOf(buttonLst[static_cast<size_t>(skin)])) frame->sprite = sprite;
}

void ShopManager::SetIcon(int skin, const std::string& sprite) const {
  if (skin < 0 || skin >= static_cast<int>(buttonLst.size())) return;
  const auto& button = buttonLst[static_cast<size_t>(skin)];
  if (!button || button->transform().childCount() == 0) return;
  if (auto* icon = button->transform().GetChild(0).object().GetComponent<engine::Image>())
    icon->sprite = sprite;
}

}  // namespace inkwall
