// Draws the house-ad network's adverts with the game's own cards: the full-screen card of
// the advert on screen, over everything and taking every tap, with its countdown and its
// close button; and the banner strip along the bottom of the screen. Taps on them go back
// to the network; taking a card's call to action (a tap on the card) also opens the part of
// the game it advertises, once the advert has left the screen. The banner strip is 100 reference pixels tall
// (1.25 world units): the game keeps its play area and its buttons above it.
#pragma once

#include <string>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/services/house_ad_network.h"

namespace inkwall {

class HouseAdPresenter : public engine::Component {
 public:
  // The full-screen card of each creative, in the network's order. A card holds "Card"
  // (the art, with the HouseAdCallToAction that says what it opens; a tap on it is a click),
  // "Close" and "Countdown".
  std::vector<engine::TemplateRef> cards;
  // The banner: a strip "Strip" holding "Art" with its "Label".
  engine::TemplateRef banner;
  // The banner's line for each creative.
  std::vector<std::string> bannerTexts;

  // A view is attached to the network while it is enabled: without one, full-screen
  // adverts fail to display.
  void OnEnable() override;
  void OnDisable() override;
  // After the network has moved on this frame: the cards follow what is on screen.
  void LateUpdate() override;

  void CloseClick();
  void CardClick();

 private:
  // The network this view is attached to, while it is still the one in use.
  engine::HouseAdNetwork* Network() const;
  void ShowCard(const engine::HouseAdOnScreen& ad);
  void ShowBanner(const engine::HouseBanner& shown);
  static void Drop(engine::Handle<engine::Object>& shown);

  engine::HouseAdNetwork* network_ = nullptr;
  engine::Handle<engine::Object> card_;
  int cardSerial_ = 0;
  engine::Handle<engine::Object> banner_;
  int bannerCreative_ = -1;
};

}  // namespace inkwall
