/*
 * Simulates an advert network inside the program, with delays, failures and missing fill set by
 * its definition. Load only queues a request; Advance is the clock that answers due loads and runs
 * the countdown of the advert on screen. Interstitial and rewarded adverts wait in ready_ until
 * Show moves one into onScreen_, where one fits at a time. Banners live apart in banners_ and are
 * visible while both loaded and wanted. Results reach the game through the listeners, which may
 * call back into this class.
 */
#include "engine/services/house_ad_network.h"

#include <algorithm>

namespace engine {
namespace {

// The format labels that revenue reports carry, as mediation services write them.
const char* RevenueFormat(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return "BANNER";
    case AdFormat::Interstitial:
      return "INTER";
    case AdFormat::Rewarded:
      return "REWARDED";
  }
  return "UNKNOWN";
}

// Receivers may replace the listeners or start another load while they run, so each is
// called from a copy.
template <class... Args, class... Values>
void Notify(const std::function<void(Args...)>& receiver, Values&&... values) {
  if (auto copy = receiver) copy(std::forward<Values>(values)...);
}

}  // namespace

HouseAdNetwork::HouseAdNetwork(HouseAdNetworkDef def) : def_(def), random_(def.seed) {}

// The callback is kept for the next Advance, so it does not run inside this call.
void HouseAdNetwork::Initialize(const std::string&, std::function<void()> onInitialized) {
  onInitialized_ = std::move(onInitialized);
}

void HouseAdNetwork::Load(AdFormat format, const std::string& unitId) {
  const bool inFlight = std::any_of(loads_.begin(), loads_.end(), [&](const PendingLoad& load) {
    return load.format == format && load.unitId == unitId;
  });
  if (inFlight) return;
  // A banner is created by its first load and stays.
  if (format == AdFormat::Banner) banners_.try_emplace(unitId);
  // Even a latency of 0 waits for the next Advance. With a latency of 0.5 and steps of 0.2, the
  // third step brings it to -0.1 and answers it.
  loads_.push_back({format, unitId, def_.loadLatency});
}

bool HouseAdNetwork::IsReady(AdFormat format, const std::string& unitId) const {
  if (format == AdFormat::Banner) {
    const auto found = banners_.find(unitId);
    return found != banners_.end() && found->second.loaded;
  }
  return ready_.contains({format, unitId});
}

void HouseAdNetwork::Advance(double seconds) {
  if (auto start = std::move(onInitialized_)) {
    // A moved-from std::function may still hold something, so it is emptied here to run the
    // callback once. Doing so before the call keeps a callback that start() may set through
    // Initialize.
    onInitialized_ = nullptr;
    start();
  }
  // Loads that come due are taken out first: answering one may start another.
  std::vector<PendingLoad> due;
  for (auto it = loads_.begin(); it != loads_.end();) {
    it->remaining -= seconds;
    if (it->remaining <= 0) {
      due.push_back(std::move(*it));
      it = loads_.erase(it);
    } else {
      ++it;
    }
  }
  // These loads have already left loads_, so a receiver that asks for the same unit again is not
  // turned away as in flight, and its new load starts counting with the next Advance.
  for (const PendingLoad& load : due) Answer(load);

  if (!onScreen_) return;
  HouseAdOnScreen& ad = *onScreen_;
  ad.elapsed += seconds;
  if (ad.format == AdFormat::Interstitial) {
    // With a close delay of 5, an interstitial shown for 3 seconds has 2 left and cannot be
    // closed; at 5 it can, but it stays until Close or Click takes it away.
    ad.secondsLeft = std::max(0.0, def_.interstitialCloseDelay - ad.elapsed);
    ad.closable = ad.secondsLeft <= 0;
    return;
  }
  ad.secondsLeft = std::max(0.0, def_.rewardedSeconds - ad.elapsed);
  if (ad.secondsLeft > 0) return;
  // Watched to the end: it pays once and goes.
  const std::string unitId = ad.unitId;
  // The reward is reported before onHidden. The receiver may close the advert itself, so the next
  // line looks again before calling Hide.
  Notify(listener(AdFormat::Rewarded).onRewardReceived, unitId);
  if (onScreen_ && onScreen_->unitId == unitId) Hide();
}

void HouseAdNetwork::Answer(const PendingLoad& load) {
  const int index = static_cast<int>(load.format);
  const AdListener& receivers = listener(load.format);
  // Counted per format: with failLoads at 2, the first two answers of each format fail, and the
  // third goes on to the fill draw.
  if (loadsFailed_[index] < def_.failLoads) {
    ++loadsFailed_[index];
    return Notify(receivers.onLoadFailed, load.unitId, std::string(kLoadFailed));
  }
  // The draw lies in [0, 1), so a fill rate of 1 fills every load and 0 fills none; at 0.25 a draw
  // of 0.3 is a miss.
  if (std::uniform_real_distribution<double>(0, 1)(random_) >= def_.fillRate) {
    return Notify(receivers.onLoadFailed, load.unitId, std::string(kNoFill));
  }
  const int creative = nextCreative_;
  // Creatives are handed out in turn across all formats: with a count of 3, number 2 is followed
  // by 0. The lower bound of 1 avoids a division by zero.
  nextCreative_ = (nextCreative_ + 1) % std::max(1, def_.creativeCount);
  if (load.format == AdFormat::Banner) {
    BannerUnit& banner = banners_[load.unitId];
    banner.loaded = true;
    banner.creative = creative;
    Notify(receivers.onLoaded, load.unitId);
    // Covers a banner that was shown before it had loaded. A wanted banner that loads again also
    // reports another display and its revenue.
    if (banner.wanted) Display(AdFormat::Banner, load.unitId);
    return;
  }
  ready_[{load.format, load.unitId}] = creative;
  Notify(receivers.onLoaded, load.unitId);
}

void HouseAdNetwork::Show(AdFormat format, const std::string& unitId) {
  if (format == AdFormat::Banner) {
    const auto found = banners_.find(unitId);
    // A banner that is unknown or already wanted is ignored without a failure report, unlike the
    // other formats.
    if (found == banners_.end() || found->second.wanted) return;
    found->second.wanted = true;
    if (found->second.loaded) Display(format, unitId);
    return;
  }
  const auto loaded = ready_.find({format, unitId});
  // These three refusals come before the advert is taken out of ready_, so it can still be shown
  // later.
  if (loaded == ready_.end()) return FailDisplay(format, unitId, kNotLoaded);
  if (onScreen_) return FailDisplay(format, unitId, kBusy);
  if (views_ <= 0) return FailDisplay(format, unitId, kNoView);
  const int creative = loaded->second;
  // A shown advert is used up, whether or not it makes it to the screen.
  ready_.erase(loaded);
  // One count shared by interstitial and rewarded adverts, and the advert it fails is already used
  // up.
  if (displaysFailed_ < def_.failDisplays) {
    ++displaysFailed_;
    return FailDisplay(format, unitId, kDisplayFailed);
  }
  const double countdown = format == AdFormat::Rewarded ? def_.rewardedSeconds : def_.interstitialCloseDelay;
  // A rewarded advert may be closed at any time; closing it early forgoes the reward.
  const bool closable = format == AdFormat::Rewarded || countdown <= 0;
  // Set before Display, so receivers already find the advert on screen. The serial tells this
  // showing from a later one of the same unit.
  onScreen_ = HouseAdOnScreen{++shown_, format, unitId, creative, 0, countdown, closable};
  Display(format, unitId);
}

void HouseAdNetwork::Display(AdFormat format, const std::string& unitId) {
  const AdListener& receivers = listener(format);
  Notify(receivers.onDisplayed, unitId);
  Notify(receivers.onRevenuePaid, unitId, Info(format, unitId));
}

void HouseAdNetwork::FailDisplay(AdFormat format, const std::string& unitId, const char* error) {
  Notify(listener(format).onDisplayFailed, unitId, std::string(error));
}

void HouseAdNetwork::HideBanner(const std::string& unitId) {
  // The banner stays loaded, so a later Show displays it at once.
  if (const auto found = banners_.find(unitId); found != banners_.end()) found->second.wanted = false;
}

void HouseAdNetwork::SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                                             const std::string& value) {
  if (key == "adative_banner") banners_[unitId].adaptive = value == "true";
}

void HouseAdNetwork::SetBannerBackgroundColor(const std::string& unitId, Color color) {
  // Creates the unit if need be, so a colour set before the first Load is kept when that load
  // finds the entry.
  banners_[unitId].background = color;
}

std::optional<HouseBanner> HouseAdNetwork::banner() const {
  for (const auto& [unitId, unit] : banners_)
    if (unit.loaded && unit.wanted) return HouseBanner{unitId, unit.creative, unit.background, unit.adaptive};
  return std::nullopt;
}

bool HouseAdNetwork::Close() {
  if (!onScreen_ || !onScreen_->closable) return false;
  Hide();
  return true;
}

bool HouseAdNetwork::Click() {
  if (!onScreen_) return false;
  // A copy, because the receiver may close this advert or show another. Only an interstitial that
  // is still the same showing is hidden by the click.
  const HouseAdOnScreen clicked = *onScreen_;
  Notify(listener(clicked.format).onClicked, clicked.unitId);
  // What the click did may have taken the advert away already.
  if (clicked.format != AdFormat::Interstitial || !onScreen_ || onScreen_->serial != clicked.serial)
    return false;
  Hide();
  return true;
}

// Needs an advert on screen, which every caller checks first. The screen is cleared before the
// receiver runs, so onHidden can show the next advert without being refused as busy.
void HouseAdNetwork::Hide() {
  const HouseAdOnScreen closed = *onScreen_;
  onScreen_.reset();
  Notify(listener(closed.format).onHidden, closed.unitId);
}

AdInfo HouseAdNetwork::Info(AdFormat format, const std::string& unitId) const {
  return AdInfo{"House", unitId, RevenueFormat(format), def_.revenue};
}

}  // namespace engine
