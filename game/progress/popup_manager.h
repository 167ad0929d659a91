// The reward popups that lie over the screens: the claim view, which announces a coin
// reward and runs the requester's action when claimed; the coin-offer view opened by the
// plus button beside a coin label, which pays coins for a video and while which drawing in
// the level is off; and the new-skin view, which shows a skin the shop has just unlocked.
#pragma once

#include <functional>
#include <string>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace inkwall {

class PopupManager : public engine::Component {
 public:
  // What the coin-offer view's video pays, flown in this many coins this far apart.
  static constexpr int kOfferReward = 50;
  static constexpr int kFlyingCoins = 10;
  static constexpr float kCoinGap = 0.1f;

  // The claim action of the claim view; opening the claim or the coin-offer view replaces it.
  std::function<void()> OnClaimComplete;
  engine::Handle<engine::Object> content1;  // the claim view
  engine::Handle<engine::Object> content2;  // the coin-offer view
  engine::Handle<engine::Object> content3;  // the new-skin view
  // The claim view's button; it pops in with the view and shrinks away when pressed.
  engine::Handle<engine::Object> claimButton;
  // One flying coin, and where the coin-offer coins appear and land, in the popups' rectangle.
  engine::TemplateRef coin;
  engine::Handle<engine::RectTransform> start;
  engine::Handle<engine::RectTransform> end;
  // The coin-offer view's balance, the home screen's, and the claim view's amount ("+" and
  // the number).
  engine::Handle<engine::Text> coinTxt;
  engine::Handle<engine::Text> coinHomeTxt;
  engine::Handle<engine::Text> randomCoinTxt;
  // The new-skin view's picture of the skin.
  engine::Handle<engine::Image> content3Img;

  // Hides all three views.
  void Awake() override;

  // Opens the claim view for `t` coins; `callback` runs once, when the player claims.
  void OnShow(int t, std::function<void()> callback);
  void ClaimClick();
  // Opens the coin-offer view; drawing is off from the end of its opening until it closes.
  void ShowContent2(std::function<void()> callback);
  // The coin-offer view's video: once earned, the coins count up in the view and are paid
  // as the last one lands; then the view closes.
  void ShowReward();
  void HideContent2();
  // Opens the new-skin view with the skin's picture at its own size.
  void ShowContent3(const std::string& spr);
  void Hidecontent3();
  void SetNullOnClaim() { OnClaimComplete = nullptr; }

 private:
  engine::Routine IE_CoinOffer();
};

}  // namespace inkwall
