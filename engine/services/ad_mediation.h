// The ad-mediation service the game shows adverts through: banner, interstitial and
// rewarded units, each loaded, asked whether ready and shown, with event notifications.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/vec.h"

namespace engine {

enum class AdFormat { Banner, Interstitial, Rewarded };

// The name of a format as the trace and the revenue report write it.
std::string_view AdFormatName(AdFormat format);

// What the service tells about one advert of a unit.
struct AdInfo {
  std::string networkName;
  std::string adUnitIdentifier;
  std::string adFormat;
  double revenue = 0;
};

// Receivers of one format's notifications; an empty one is not called. The service calls
// them on the main thread, possibly from inside the call that caused them.
struct AdListener {
  std::function<void(const std::string& unitId)> onLoaded;
  std::function<void(const std::string& unitId, const std::string& error)> onLoadFailed;
  std::function<void(const std::string& unitId, const std::string& error)> onDisplayFailed;
  std::function<void(const std::string& unitId)> onDisplayed;
  std::function<void(const std::string& unitId)> onClicked;
  // The player closed the advert.
  std::function<void(const std::string& unitId)> onHidden;
  std::function<void(const std::string& unitId)> onRewardReceived;
  std::function<void(const std::string& unitId, const AdInfo& info)> onRevenuePaid;
};

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  // Starts the service with the account's key; `onInitialized` runs once it is up.
  virtual void Initialize(const std::string& sdkKey, std::function<void()> onInitialized) = 0;
  // Asks for an advert of the unit (for a banner: creates it at the bottom centre).
  virtual void Load(AdFormat format, const std::string& unitId) = 0;
  virtual bool IsReady(AdFormat format, const std::string& unitId) const = 0;
  // Puts the unit's advert on screen; a full-screen one stays up until onHidden.
  virtual void Show(AdFormat format, const std::string& unitId) = 0;
  virtual void HideBanner(const std::string& unitId) = 0;
  // Options of a banner unit, as the publisher sets them after creating it; a service may
  // ignore those it does not know.
  virtual void SetBannerExtraParameter(const std::string& /*unitId*/, const std::string& /*key*/,
                                       const std::string& /*value*/) {}
  virtual void SetBannerBackgroundColor(const std::string& /*unitId*/, Color /*color*/) {}
  // The service's name as the trace writes it.
  virtual std::string_view name() const = 0;

  // Replaces the receivers of one format's notifications.
  void SetListener(AdFormat format, AdListener listener);
  const AdListener& listener(AdFormat format) const;

  // The service the game uses: the local one until the program or a test installs
  // another; nullptr puts the local one back.
  static AdMediation& Current();
  static void Use(AdMediation* mediation);

 private:
  AdListener listeners_[3];
};

}  // namespace engine
