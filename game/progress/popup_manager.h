// The reward popups that lie over the screens: the claim view, which announces a coin
// reward and runs the requester's action when claimed, and the coin-offer view opened by
// the plus button beside a coin label, while which drawing in the level is off.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace inkwall {

class PopupManager : public engine::Component {
 public:
  // The claim action of the claim view; opening either view replaces it.
  std::function<void()> OnClaimComplete;
  engine::Handle<engine::Object> content1;  // the claim view
  engine::Handle<engine::Object> content2;  // the coin-offer view
  engine::Handle<engine::Object> content3;  // the new-skin view, opened by the shop
  // The claim view's button; it pops in with the view and shrinks away when pressed.
  engine::Handle<engine::Object> claimButton;
  // The coin-offer view's balance, and the claim view's amount ("+" and the number).
  engine::Handle<engine::Text> coinTxt;
  engine::Handle<engine::Text> randomCoinTxt;

  // Hides all three views.
  void Awake() override;

  // Opens the claim view for `t` coins; `callback` runs once, when the player claims.
  void OnShow(int t, std::function<void()> callback);
  void ClaimClick();
  // Opens the coin-offer view; drawing is off from the end of its opening until it closes.
  void ShowContent2(std::function<void()> callback);
  void HideContent2();
  void SetNullOnClaim() { OnClaimComplete = nullptr; }
};

}  // namespace inkwall
