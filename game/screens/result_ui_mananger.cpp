/*
 * Fills the result card after a level and pays the optional bonus. Init writes the stored balance,
 * shows one of the two cards and pops it in; the star routine starts only from the end of the win
 * card's pop. The bonus takes its own path, from a rewarded video to the popup and then to
 * CoinAnim, which credits the store first and lets the label catch up afterwards. mRandomCoin
 * links these steps: the popup offers it, CoinAnim pays it, and the flight is computed from it.
 */
#include "game/screens/result_ui_mananger.h"

#include <string>

#include "engine/core/scene.h"
#include "engine/store/prefs.h"
#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_controller.h"
#include "game/core/data.h"
#include "game/core/progress.h"
#include "game/progress/coin_flight.h"
#include "game/progress/popup_manager.h"
#include "game/services/ads_manager.h"

namespace inkwall {
namespace {

using engine::Prefs;

constexpr float kStarGap = 0.7f;
constexpr float kCoinGap = 0.1f;

void SetShown(const engine::Handle<engine::Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ResultUIMananger::OnEnable() {
  SoundController::StopSoundEffect();
  DrawBonus();
}

void ResultUIMananger::DrawBonus() { mRandomCoin = random().Range(kMinBonus, kBonusEnd); }

void ResultUIMananger::Init(bool isWin, int star) {
  if (coinTxt) coinTxt->text = std::to_string(Prefs::GetInt(Data::GAME_COIN));
  SetShown(winPanel, isWin);
  SetShown(losePanel, !isWin);
  if (isWin)
    WinAnim(star);
  else
    LoseAnim();
  if (dogWin) dogWin->Play("idle");
  if (dogLose) dogLose->Play("lose");
}

void ResultUIMananger::PopIn(engine::Object& card, std::function<void()> done) {
  card.transform().SetLocalScale({0.5f, 0.5f});
  engine::ScaleChain(engine::TweenSystem::Of(scene()), card.transform(),
                     {{{1.1f, 1.1f}, 0.25f}, {{1, 1}, 0.1f}}, std::move(done));
}

void ResultUIMananger::WinAnim(int star) {
  // The filled stars are hidden first because the card is reused: three stars from an earlier win
  // would otherwise still show after a one-star win.
  for (const auto& slot : starsObj)
    if (slot && slot->transform().childCount() > 0) slot->transform().GetChild(0).object().SetActive(false);
  if (!winPanel) return;
  // The pop ends later, when this component may be gone or hidden, so the callback holds a handle
  // and checks both.
  PopIn(*winPanel, [self = HandleOf<ResultUIMananger>(), star] {
    if (self && self->object().activeInHierarchy()) self->StartCoroutine(self->IE_Star(star));
  });
}

void ResultUIMananger::LoseAnim() {
  if (losePanel) PopIn(*losePanel, nullptr);
}

engine::Routine ResultUIMananger::IE_Star(int star) {
  auto& tweens = engine::TweenSystem::Of(scene());
  // Bounded by the slots as well: three stars with two slots reveal two.
  for (int i = 0; i < star && i < static_cast<int>(starsObj.size()); ++i) {
    SoundController::PlaySoundEffect(&SoundController::GetStar);
    engine::Object* slot = starsObj[static_cast<size_t>(i)].get();
    if (slot && slot->transform().childCount() > 0) {
      engine::Transform& filled = slot->transform().GetChild(0);
      filled.object().SetActive(true);
      filled.SetLocalScale({1, 1});
      engine::ScaleChain(tweens, filled, {{{1.8f, 1.8f}, 0.3f}, {{1, 1}, 0.1f}});
    }
    // Longer than the 0.4 seconds of a star's pop, so each star settles before the next appears. A
    // slot without a child still takes its sound and its wait.
    co_await engine::Wait(kStarGap);
  }
}

void ResultUIMananger::VitLotClick() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
  AdsManager* ads = AdsManager::Instance();
  if (!ads) return;
  ads->ShowReward([self = HandleOf<ResultUIMananger>()](bool earned) {
    if (!earned || !self || !self->popup) return;
    self->popup->OnShow(self->mRandomCoin, [self] {
      if (self) self->CoinAnim();
    });
  });
}

void ResultUIMananger::CoinAnim() {
  if (SoundController* sound = SoundController::Instance()) sound->SoundButtonClick();
  // Paid before the flight starts, so hiding the screen halfway cannot lose the coins.
  Progress::AddCoins(mRandomCoin);
  const int total = Prefs::GetInt(Data::GAME_COIN);
  if (object().activeInHierarchy()) StartCoroutine(IE_CoinAnim(total));
}

engine::Routine ResultUIMananger::IE_CoinAnim(int total) {
  // The total already contains the bonus, so the label starts below it. With a total of 150 and a
  // bonus of 57, it starts at 93, rises by 5 ten times to 143, and is then set to 150.
  int shown = total - mRandomCoin;
  const int step = mRandomCoin / kFlyingCoins;
  SoundController::PlaySoundEffect(&SoundController::HitCoin);
  for (int i = 0; i < kFlyingCoins; ++i) {
    if (startPos && endPos) FlyCoin(coin, transform(), *startPos, *endPos);
    shown += step;
    if (coinTxt) coinTxt->text = std::to_string(shown);
    if (i % 2 == 0) SoundController::PlaySoundEffect(&SoundController::HitCoin);
    co_await engine::Wait(kCoinGap);
  }
  // The ten steps leave out the remainder of the division: the label ends on the store.
  if (coinTxt) coinTxt->text = std::to_string(Prefs::GetInt(Data::GAME_COIN));
  // The old amount is no longer needed, as the start value and the step were taken from it on
  // entry; the next video offers a new one.
  DrawBonus();
}

}  // namespace inkwall
