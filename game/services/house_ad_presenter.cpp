#include "game/services/house_ad_presenter.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/content/instantiate.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/screen_navigation.h"
#include "game/services/house_ad_call_to_action.h"

namespace inkwall {
namespace {

using engine::AdFormat;

// The part of a shown card or strip at that path; content may leave any of them out.
template <class T>
T* Part(engine::Object& root, std::string_view path) {
  engine::Transform* found = root.transform().Find(path);
  return found ? found->object().GetComponent<T>() : nullptr;
}

void SetActive(engine::Object& root, std::string_view path, bool active) {
  if (engine::Transform* found = root.transform().Find(path)) found->object().SetActive(active);
}

// Rounds up, so 2.3 seconds left reads 3. The sliver taken off first keeps a rounding error from
// adding a second: 3.0000000001 gives 3, not 4.
int WholeSeconds(double seconds) { return static_cast<int>(std::ceil(seconds - 1e-6)); }

}  // namespace

void HouseAdPresenter::OnEnable() {
  // The cast gives null when the mediation in use is of another kind; nothing is then drawn.
  network_ = dynamic_cast<engine::HouseAdNetwork*>(&engine::AdMediation::Current());
  if (network_) network_->AttachView();
}

void HouseAdPresenter::OnDisable() {
  // Detaching comes before network_ is cleared, because Network() compares against it.
  if (engine::HouseAdNetwork* network = Network()) network->DetachView();
  network_ = nullptr;
  Drop(card_);
  Drop(banner_);
}

engine::HouseAdNetwork* HouseAdPresenter::Network() const {
  // A network taken out of use may be gone already.
  return network_ && &engine::AdMediation::Current() == network_ ? network_ : nullptr;
}

void HouseAdPresenter::LateUpdate() {
  engine::HouseAdNetwork* network = Network();
  const auto* ad = network && network->onScreen() ? &*network->onScreen() : nullptr;
  if (ad && !cards.empty())
    ShowCard(*ad);
  else
    Drop(card_);
  const auto shown = network ? network->banner() : std::nullopt;
  if (shown && banner)
    ShowBanner(*shown);
  else
    Drop(banner_);
}

void HouseAdPresenter::ShowCard(const engine::HouseAdOnScreen& ad) {
  // A new serial means another advert, even one with the same creative, so the old card goes.
  // While the serial stays, only the button and countdown below change.
  if (!card_ || cardSerial_ != ad.serial) {
    Drop(card_);
    // Creatives beyond the list wrap round: with 3 cards, creative 4 takes card 1. LateUpdate has
    // checked that the list is not empty, without which the remainder would divide by zero.
    engine::Object& card = engine::Instantiate(scene(), *cards[ad.creative % cards.size()]);
    card_ = card.handle();
    cardSerial_ = ad.serial;
    // The callbacks hold a handle instead of this, so a tap that comes after the presenter is gone
    // does nothing.
    const auto self = HandleOf<HouseAdPresenter>();
    if (auto* close = Part<engine::Button>(card, "Close"))
      close->onClick.push_back([self] {
        if (self) self->CloseClick();
      });
    if (auto* art = Part<engine::Button>(card, "Card"))
      art->onClick.push_back([self] {
        if (self) self->CardClick();
      });
  }
  engine::Object& card = *card_;
  const bool rewarded = ad.format == AdFormat::Rewarded;
  SetActive(card, "Close", ad.closable);
  SetActive(card, "Countdown", rewarded || !ad.closable);
  if (auto* countdown = Part<engine::Text>(card, "Countdown"))
    countdown->text = rewarded ? fmt::format("Reward in {}", WholeSeconds(ad.secondsLeft))
                               : fmt::format("{}", WholeSeconds(ad.secondsLeft));
}

void HouseAdPresenter::ShowBanner(const engine::HouseBanner& shown) {
  if (!banner_) {
    banner_ = engine::Instantiate(scene(), *banner).handle();
    // Forgets the last strip's creative, so that a new strip gets its label even when the creative
    // is unchanged.
    bannerCreative_ = -1;
  }
  engine::Object& strip = *banner_;
  if (auto* background = Part<engine::Image>(strip, "Strip")) background->color = shown.background;
  if (auto* art = Part<engine::RectTransform>(strip, "Strip/Art")) {
    // An adaptive banner spans the screen; a standard one keeps its own width, centred.
    art->anchorMin.x = shown.adaptive ? 0 : 0.5f;
    art->anchorMax.x = shown.adaptive ? 1 : 0.5f;
    if (shown.adaptive) art->sizeDelta.x = 0;
  }
  if (bannerCreative_ != shown.creative && !bannerTexts.empty()) {
    bannerCreative_ = shown.creative;
    if (auto* label = Part<engine::Text>(strip, "Strip/Art/Label"))
      label->text = bannerTexts[shown.creative % bannerTexts.size()];
  }
}

// Does nothing to an empty handle, so LateUpdate can call it every frame while nothing is shown.
void HouseAdPresenter::Drop(engine::Handle<engine::Object>& shown) {
  if (engine::Object* object = shown.get()) object->scene().Destroy(*object);
  shown.Reset();
}

void HouseAdPresenter::CloseClick() {
  if (engine::HouseAdNetwork* network = Network()) network->Close();
}

void HouseAdPresenter::CardClick() {
  engine::HouseAdNetwork* network = Network();
  if (!network) return;
  // Read first: an advert left for what it offers takes its card with it.
  const auto* action = card_ ? Part<HouseAdCallToAction>(*card_, "Card") : nullptr;
  const GameFeature opens = action ? action->opens : GameFeature::None;
  if (!network->Click() || opens == GameFeature::None) return;
  if (ScreenNavigation* navigation = ScreenNavigation::Instance()) navigation->OpenFeature(opens);
}

}  // namespace inkwall
