// An ad network that serves the publisher's own cards (cross-promotion) on this machine:
// loads answer after a set latency and fill or fail as set; a full-screen advert stays up
// until the player closes it, and a rewarded one pays once its countdown has run out. It
// keeps what is on screen; a view of the game's reads that and draws it.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/services/ad_mediation.h"

namespace engine {

struct HouseAdNetworkDef {
  double loadLatency = 0.5;           // real seconds from a load to its answer
  double fillRate = 1;                // the share of loads that fill, 0 to 1
  int failLoads = 0;                  // the first this many loads of each format fail
  int failDisplays = 0;               // the first this many full-screen shows fail to display
  double interstitialCloseDelay = 2;  // seconds before an interstitial can be closed
  double rewardedSeconds = 5;         // how long a rewarded advert runs before it pays
  double revenue = 0;                 // paid for each impression, in USD
  int creativeCount = 3;              // the cards it takes turns with
  uint32_t seed = 1;                  // of the draws against the fill rate
};

// The full-screen advert on screen.
struct HouseAdOnScreen {
  int serial = 0;  // counts the adverts shown, so that a view tells one from the next
  AdFormat format = AdFormat::Interstitial;
  std::string unitId;
  int creative = 0;
  double elapsed = 0;      // seconds it has been up
  double secondsLeft = 0;  // a rewarded advert: until it pays; an interstitial: until it can close
  bool closable = false;
};

// The banner on screen.
struct HouseBanner {
  std::string unitId;
  int creative = 0;
  Color background;
  // Adaptive banners span the screen's width; others keep the standard width.
  bool adaptive = false;
};

class HouseAdNetwork : public AdMediation {
 public:
  static constexpr const char* kName = "house";
  // The error texts of its failures, as the glue logs them.
  static constexpr const char* kNoFill = "204 no fill";
  static constexpr const char* kLoadFailed = "-1 load failed";
  static constexpr const char* kDisplayFailed = "-23 display failed";
  static constexpr const char* kNotLoaded = "-24 no advert loaded";
  static constexpr const char* kNoView = "-25 nothing to show the advert on";
  static constexpr const char* kBusy = "-26 another advert is on screen";

  explicit HouseAdNetwork(HouseAdNetworkDef def = {});

  // Starts on the next Advance, as a service that starts in the background.
  void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) override;
  void Load(AdFormat format, const std::string& unitId) override;
  bool IsReady(AdFormat format, const std::string& unitId) const override;
  void Show(AdFormat format, const std::string& unitId) override;
  void HideBanner(const std::string& unitId) override;
  // "adative_banner" = "true" makes the banner adaptive.
  void SetBannerExtraParameter(const std::string& unitId, const std::string& key,
                               const std::string& value) override;
  void SetBannerBackgroundColor(const std::string& unitId, Color color) override;
  std::string_view name() const override { return kName; }

  const HouseAdNetworkDef& def() const { return def_; }

  // Moves the network's clock on by real seconds (game time stands still under a
  // full-screen advert): loads answer, a rewarded advert pays and closes.
  void Advance(double seconds);

  const std::optional<HouseAdOnScreen>& onScreen() const { return onScreen_; }
  std::optional<HouseBanner> banner() const;

  // The player closes the advert on screen; refused (false) before an interstitial's close
  // delay has passed. A rewarded advert closed before it paid pays nothing.
  bool Close();
  // The player taps the advert on screen: its call to action, told to the publisher as a
  // click. The cards advertise the publisher's own game, so the player leaves an
  // interstitial for what it offers: it closes at once, whatever its close delay. A rewarded
  // advert stays up until it pays or is closed. Says whether the advert left the screen.
  bool Click();

  // Views that draw the adverts; with none a full-screen show fails to display.
  void AttachView() { ++views_; }
  void DetachView() { --views_; }

 private:
  struct PendingLoad {
    AdFormat format;
    std::string unitId;
    double remaining;
  };
  struct BannerUnit {
    bool loaded = false;
    bool wanted = false;  // shown by the publisher: on screen once loaded
    int creative = 0;
    Color background;
    bool adaptive = false;
  };
  using UnitKey = std::pair<AdFormat, std::string>;

  // Decides a load that has waited its latency.
  void Answer(const PendingLoad& load);
  // Tells the publisher the advert is on screen, and what it paid.
  void Display(AdFormat format, const std::string& unitId);
  void FailDisplay(AdFormat format, const std::string& unitId, const char* error);
  void Hide();
  AdInfo Info(AdFormat format, const std::string& unitId) const;

  HouseAdNetworkDef def_;
  std::mt19937 random_;
  std::function<void()> onInitialized_;
  std::vector<PendingLoad> loads_;
  std::map<UnitKey, int> ready_;  // loaded full-screen adverts and their creative
  std::map<std::string, BannerUnit> banners_;
  std::optional<HouseAdOnScreen> onScreen_;
  std::array<int, 3> loadsFailed_{};
  int displaysFailed_ = 0;
  int nextCreative_ = 0;
  int shown_ = 0;
  int views_ = 0;
};

}  // namespace engine
