// The settings of the game's services: the ad account (the SDK key and the three unit
// identifiers), how the house-ad network behaves, where analytics events are collected and
// where the remote settings are fetched. Shipped defaults, with the user's own file over them.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/services/house_ad_network.h"

namespace inkwall {

// One line naming the settings file, the key and what is wrong with its value.
class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ServiceSettings {
  static constexpr const char* kFileName = "services.json";

  // The ad account: 86 letters, digits, "-" or "_"; units of 16 lowercase hex digits.
  std::string sdkKey;
  std::string bannerUnitId;
  std::string interstitialUnitId;
  std::string rewardedUnitId;

  engine::HouseAdNetworkDef houseAds;

  struct Analytics {
    std::string collectorUrl;  // empty: events stay in the local log
    int batchSize = 50;
    double retryDelay = 1;       // seconds after the first failed batch, doubling
    double maxRetryDelay = 300;  // the longest wait between two tries
    double timeout = 10;         // seconds for one batch
  } analytics;

  struct RemoteSettings {
    std::string url;  // empty: nothing to fetch, the stored values stay
    double timeout = 5;
  } remoteSettings;

  // Reads `defaults`, then the user's file over it: `userFile` when given (it must exist),
  // else UserFile() when there is one. Keys left out keep the value under them. Throws
  // SettingsError on a file that cannot be read, malformed JSON, an unknown key, or a
  // value of the wrong type or shape.
  static ServiceSettings Load(const std::filesystem::path& defaults,
                              const std::optional<std::filesystem::path>& userFile);
  // $XDG_CONFIG_HOME/inkwall/services.json, else ~/.config/inkwall/services.json; empty
  // when neither variable is set.
  static std::filesystem::path UserFile();
};

}  // namespace inkwall
