// The result screen's content: the win card with its stars revealed one by one, or the lose
// card; the coin balance; and the bonus coins a rewarded video pays, flown into the label.
#pragma once

#include <functional>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/animator.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace inkwall {

class PopupManager;

class ResultUIMananger : public engine::Component {
 public:
  // The bonus a video pays: 20 to 99 coins.
  static constexpr int kMinBonus = 20, kBonusEnd = 100;
  static constexpr int kFlyingCoins = 10;

  engine::Handle<engine::Object> winPanel;
  engine::Handle<engine::Object> losePanel;
  // The win card's star slots in order: each is the empty star, its first child the filled one.
  std::vector<engine::Handle<engine::Object>> starsObj;
  engine::Handle<PopupManager> popup;
  // Where a flying coin starts and ends: children of the result screen, like the coins.
  engine::Handle<engine::RectTransform> startPos;
  engine::Handle<engine::RectTransform> endPos;
  // One coin image, made for each flying coin.
  engine::TemplateRef coin;
  engine::Handle<engine::Text> coinTxt;
  engine::Handle<engine::Animator> dogWin;
  engine::Handle<engine::Animator> dogLose;

  int mRandomCoin = kMinBonus;

  // Each time the screen is shown: effects stop and a new bonus is drawn.
  void OnEnable() override;

  // Fills the shown screen: `star` is 1..3 after a win, 0 after a loss.
  void Init(bool isWin, int star);
  // The bonus button: after a rewarded video, the claim popup for mRandomCoin coins.
  void VitLotClick();
  // Pays the bonus at once and flies the coins into the label.
  void CoinAnim();

 private:
  void WinAnim(int star);
  void LoseAnim();
  void PopIn(engine::Object& card, std::function<void()> done);
  engine::Routine IE_Star(int star);
  engine::Routine IE_CoinAnim(int total);
  void DrawBonus();
};

}  // namespace inkwall
