// The skin shop's panel over the home screen: a button for each skin showing its picture
// when owned and an unknown dog when locked, a frame on the chosen one, the random unlock of
// a locked skin for coins after a highlight over the locked ones, and coins for a video.
#pragma once

#include <string>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace inkwall {

class PopupManager;

class ShopManager : public engine::Component {
 public:
  // A skin N is owned while the store holds mKey + N.
  static constexpr const char* mKey = "shop_item_";
  static constexpr int mPrice = 200;
  static constexpr int mReward = 50;
  // The highlight flashes each locked skin in turn, this many times over, this long each.
  static constexpr int kHighlightPasses = 5;
  static constexpr float kHighlightFlash = 0.1f;
  static constexpr int kFlyingCoins = 10;
  static constexpr float kCoinGap = 0.1f;

  // Each skin's picture, by skin index; their number is the number of skins.
  std::vector<std::string> sprLst;
  // One item button per skin, in skin order, the only children of one parent: a button's
  // place among them is its skin. Its image is the frame; its first child's, the icon.
  std::vector<engine::Handle<engine::Object>> buttonLst;
  // The panel body that scales in and out.
  engine::Handle<engine::Object> content;
  // The random unlock.
  engine::Handle<engine::Button> purchaseBtn;
  // The frame of the chosen skin's button, of every other button, and of the button the
  // highlight is on.
  std::string selectSpr;
  std::string unSelectSpr;
  std::string randomSpr;
  // The icon of each skin while it is locked, by skin index.
  std::vector<std::string> unknowPlayerSpr;
  engine::Handle<engine::Text> coinTxt;
  // The home screen's coin label, which the shop refreshes with its own.
  engine::Handle<engine::Text> coinInHomeTxt;
  // Where the video's coins appear and where they fly to, in the panel's rectangle.
  engine::Handle<engine::RectTransform> startCoin;
  engine::Handle<engine::RectTransform> coinTrs;
  engine::TemplateRef coin;
  engine::Handle<PopupManager> popup;

  // Each time the panel is shown: its body pops in from nothing and it redraws.
  void OnEnable() override;
  // Closing the panel stops a highlight before it charges anything.
  void OnDisable() override;
  // The first opening makes skin 0 owned.
  void Start() override;

  // Redraws the labels, icons, frames and the unlock button from the store.
  void InitUI();
  // An item button, passing its own object: chooses its skin when it is owned.
  void ItemClick(engine::Handle<engine::Object> obj);
  // The highlight over the locked skins, then one of them unlocked and chosen for mPrice
  // coins. A press while a highlight runs is ignored.
  void UnlockRandom();
  // A rewarded video; once earned, the claim popup for mReward coins, paid when claimed.
  void WatchVideoClick();
  // The close button: the body shrinks away, the panel hides and the home dog shows again.
  void HideShopClick();
  // Makes skin `value` owned if it is not.
  void UpdateKey(int value);
  // Pays mReward coins at once and flies them into the label; only while the panel shows.
  void SpawnCoin();

 private:
  engine::Routine IE_UnlockRandom();
  engine::Routine IE_SpawnCoin();
  int SkinCount() const { return static_cast<int>(sprLst.size()); }
  static std::string Key(int skin) { return mKey + std::to_string(skin); }
  std::vector<int> LockedSkins() const;
  // The stored choice, or skin 0 when it names no skin of this shop (as the dog shows it).
  int ChosenSkin() const;
  void SetFrame(int skin, const std::string& sprite) const;
  void SetIcon(int skin, const std::string& sprite) const;

  bool unlocking_ = false;
};

}  // namespace inkwall
