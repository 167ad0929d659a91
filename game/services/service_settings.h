// The settings of the game's services: the ad account (the SDK key and the three unit
// identifiers), how the house-ad network behaves, where analytics events are collected and
// where the remote settings are fetched. Shipped defaults, with the user's own file over them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/outside_error.h"
#include "engine/services/house_ad_network.h"
#include "engine/services/http_client.h"

namespace inkwall {

// One line naming the settings file, the key (its JSON path) and what is wrong with its
// value, escaped and cut as every refusal of outside input is.
class SettingsError : public engine::OutsideError {
 public:
  using engine::OutsideError::OutsideError;
};

// The ranges of the settings that the services' own limits do not give (timeouts, retry
// delays and answer sizes come from theirs).
inline constexpr double kLongestCloseDelay = 10;       // seconds before an advert can be closed
inline constexpr double kLongestRewardedAdvert = 120;  // seconds a rewarded advert runs
inline constexpr double kMostRevenue = 1000;           // USD an impression
inline constexpr int kLargestBatch = 1000;             // events a batch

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
    size_t maxAnswerBytes = engine::HttpRequest::kDefaultAnswerLimit;  // of the collector's answer
  } analytics;

  struct RemoteSettings {
    std::string url;  // empty: nothing to fetch, the stored values stay
    double timeout = 5;
    size_t maxAnswerBytes = engine::HttpRequest::kDefaultAnswerLimit;
  } remoteSettings;

  // Reads `defaults`, then the user's file over it: `userFile` when given (it must exist),
  // else UserFile() when there is one. Keys left out keep the value under them. Throws
  // SettingsError on a file that cannot be read or is no plain file of at most 64 kB,
  // malformed JSON, an unknown key, or a value of the wrong type, shape or range.
  static ServiceSettings Load(const std::filesystem::path& defaults,
                              const std::optional<std::filesystem::path>& userFile);
  // $XDG_CONFIG_HOME/inkwall/services.json, else ~/.config/inkwall/services.json; empty
  // when neither variable is set.
  static std::filesystem::path UserFile();
};

}  // namespace inkwall
