/*
 * Builds the settings by laying one JSON file over another: the shipped defaults first, then the
 * user's. Each file is read whole, parsed and walked by SettingsReader, which finds a setter for
 * each section and key in a table. The setter checks the value and writes it into the one settings
 * object both passes share, so a key that a file leaves out keeps its earlier value. A refused
 * file or value ends the load with a SettingsError.
 */
#include "game/services/service_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/parse_json.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Reads the values of one file into the settings, each checked where it stands.
class SettingsReader {
 public:
  SettingsReader(const fs::path& file, ServiceSettings& settings) : file_(file), settings_(settings) {}

  void Read(const json& document) {
    if (!document.is_object()) Fail("/", "expected an object of sections");
    using Section = std::map<std::string, std::function<void(const std::string&, const json&)>>;
    // This table decides which keys are accepted, and the check each value gets. A new key shows
    // up in the unknown-key message by itself, through Known(); a new section must also be added
    // by hand to the unknown-section message below.
    const std::map<std::string, Section> sections = {
        {"ads",
         {{"sdkKey", [&](auto& at, auto& v) { settings_.sdkKey = SdkKey(at, v); }},
          {"bannerUnitId", [&](auto& at, auto& v) { settings_.bannerUnitId = UnitId(at, v); }},
          {"interstitialUnitId", [&](auto& at, auto& v) { settings_.interstitialUnitId = UnitId(at, v); }},
          {"rewardedUnitId", [&](auto& at, auto& v) { settings_.rewardedUnitId = UnitId(at, v); }}}},
        {"houseAds",
         {{"loadLatency", [&](auto& at, auto& v) { settings_.houseAds.loadLatency = NotNegative(at, v); }},
          {"fillRate", [&](auto& at, auto& v) { settings_.houseAds.fillRate = Share(at, v); }},
          {"failLoads", [&](auto& at, auto& v) { settings_.houseAds.failLoads = Count(at, v, 0); }},
          {"failDisplays", [&](auto& at, auto& v) { settings_.houseAds.failDisplays = Count(at, v, 0); }},
          {"interstitialCloseDelay",
           [&](auto& at, auto& v) { settings_.houseAds.interstitialCloseDelay = NotNegative(at, v); }},
          {"rewardedSeconds",
           [&](auto& at, auto& v) { settings_.houseAds.rewardedSeconds = NotNegative(at, v); }},
          {"revenue", [&](auto& at, auto& v) { settings_.houseAds.revenue = NotNegative(at, v); }}}},
        {"analytics",
         {{"collectorUrl", [&](auto& at, auto& v) { settings_.analytics.collectorUrl = Url(at, v); }},
          {"batchSize", [&](auto& at, auto& v) { settings_.analytics.batchSize = Count(at, v, 1); }},
          {"retryDelay", [&](auto& at, auto& v) { settings_.analytics.retryDelay = Positive(at, v); }},
          {"maxRetryDelay", [&](auto& at, auto& v) { settings_.analytics.maxRetryDelay = Positive(at, v); }},
          {"timeout", [&](auto& at, auto& v) { settings_.analytics.timeout = Positive(at, v); }}}},
        {"remoteSettings",
         {{"url", [&](auto& at, auto& v) { settings_.remoteSettings.url = Url(at, v); }},
          {"timeout", [&](auto& at, auto& v) { settings_.remoteSettings.timeout = Positive(at, v); }}}},
    };
    // Values are stored as they are met, so a failure leaves the earlier ones written. Load fills
    // a local object that is lost with the exception, so its caller never sees a half-read result.
    for (const auto& [name, values] : document.items()) {
      const auto section = sections.find(name);
      if (section == sections.end())
        Fail("/" + name, "unknown section (known: ads, houseAds, analytics, remoteSettings)");
      if (!values.is_object()) Fail("/" + name, "expected an object");
      for (const auto& [key, value] : values.items()) {
        const std::string at = "/" + name + "/" + key;
        const auto setter = section->second.find(key);
        if (setter == section->second.end())
          Fail(at, "unknown key (known here: " + Known(section->second) + ")");
        setter->second(at, value);
      }
    }
  }

  // Being noreturn lets a checker such as Url end in a call to this without returning a value.
  [[noreturn]] void Fail(const std::string& at, const std::string& what) const {
    throw SettingsError(fmt::format("{}: {}: {}", file_.string(), at, what));
  }

 private:
  template <class Map>
  static std::string Known(const Map& keys) {
    std::string known;
    // The map is sorted, so the names come out in alphabetical order: "timeout, url" for
    // remoteSettings.
    for (const auto& [key, _] : keys) known += (known.empty() ? "" : ", ") + key;
    return known;
  }

  std::string Text(const std::string& at, const json& value) const {
    if (!value.is_string()) Fail(at, "expected a text, got " + value.dump());
    return value.get<std::string>();
  }

  // Takes whole and fractional numbers alike, but does not convert text: 5 and 5.0 pass, "5" in
  // quotes is refused.
  double Number(const std::string& at, const json& value) const {
    if (!value.is_number()) Fail(at, "expected a number, got " + value.dump());
    return value.get<double>();
  }

  std::string SdkKey(const std::string& at, const json& value) const {
    const std::string key = Text(at, value);
    // The character is taken as unsigned because isalnum is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    const bool shaped = key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                          return std::isalnum(c) || c == '-' || c == '_';
                        });
    // A key of the right length with a wrong character would otherwise be told only that it has 86
    // characters, hence the extra words.
    if (!shaped)
      Fail(at, fmt::format("expected 86 letters, digits, '-' or '_', got {} characters{}", key.size(),
                           key.size() == 86 ? " with others among them" : ""));
    return key;
  }

  std::string UnitId(const std::string& at, const json& value) const {
    const std::string id = Text(at, value);
    const bool shaped = id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                        });
    if (!shaped) Fail(at, fmt::format("expected 16 lowercase hexadecimal digits, got \"{}\"", id));
    return id;
  }

  // Only the web's own schemes: whatever else the transfer library could reach (files,
  // mail, shells) is no place to send events to or take settings from.
  std::string Url(const std::string& at, const json& value) const {
    const std::string url = Text(at, value);
    // An empty text is a valid value: it lets the user's file turn off an address that the
    // defaults set, which leaving the key out cannot do.
    if (url.empty()) return url;
    for (const char* scheme : {"http://", "https://"})
      if (url.starts_with(scheme) && url.size() > std::string_view(scheme).size()) return url;
    Fail(at, fmt::format("expected an http:// or https:// address (or \"\" for none), got \"{}\"", url));
  }

  double NotNegative(const std::string& at, const json& value) const {
    const double number = Number(at, value);
    if (number < 0) Fail(at, fmt::format("expected 0 or more, got {}", value.dump()));
    return number;
  }

  // Zero is refused here, unlike in NotNegative: a retry delay that grows by doubling would stay
  // at 0 for ever.
  double Positive(const std::string& at, const json& value) const {
    const double number = Number(at, value);
    if (number <= 0) Fail(at, fmt::format("expected more than 0, got {}", value.dump()));
    return number;
  }

  double Share(const std::string& at, const json& value) const {
    const double share = Number(at, value);
    if (share < 0 || share > 1) Fail(at, fmt::format("expected a share from 0 to 1, got {}", value.dump()));
    return share;
  }

  int Count(const std::string& at, const json& value, int least) const {
    // The type test comes first, so 50.0 or a text is refused before it is read as an integer.
    // Comparing as long long, with the upper limit, makes the later conversion to int lossless.
    // The least value varies: 0 passes for failLoads but not for batchSize.
    if (!value.is_number_integer() || value.get<long long>() < least || value.get<long long>() > 1'000'000)
      Fail(at, fmt::format("expected a whole number from {} to 1000000, got {}", least, value.dump()));
    return value.get<int>();
  }

  // Both members are references, so a reader must not outlive the path and settings it was given;
  // ReadFile uses it only as a temporary.
  const fs::path& file_;
  ServiceSettings& settings_;
};

// Applies one file over whatever the settings already hold. A file that cannot be opened is an
// error here, so a caller for whom the file is optional must first check that it exists.
void ReadFile(const fs::path& file, ServiceSettings& settings) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw SettingsError(fmt::format("{}: cannot be read", file.string()));
  std::stringstream text;
  text << in.rdbuf();
  engine::Result<json> document = engine::ParseJson(text.str());
  if (!document) throw SettingsError(fmt::format("{}: {}", file.string(), document.reason()));
  SettingsReader(file, settings).Read(*document);
}

std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to nothing counts as unset, so an empty XDG_CONFIG_HOME falls through to HOME.
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

ServiceSettings ServiceSettings::Load(const fs::path& defaults, const std::optional<fs::path>& userFile) {
  ServiceSettings settings;
  ReadFile(defaults, settings);
  // The ad account has no default in the code: the shipped file gives it.
  for (const auto& [key, value] :
       {std::pair{"sdkKey", &settings.sdkKey}, std::pair{"bannerUnitId", &settings.bannerUnitId},
        std::pair{"interstitialUnitId", &settings.interstitialUnitId},
        std::pair{"rewardedUnitId", &settings.rewardedUnitId}})
    if (value->empty()) throw SettingsError(fmt::format("{}: /ads/{}: missing", defaults.string(), key));
  // The account check above runs before this, so an identifier missing from the defaults is
  // refused even when the user's file would supply it. The user's file can still replace one.
  if (userFile) {
    ReadFile(*userFile, settings);
  } else if (const fs::path own = UserFile(); !own.empty() && fs::exists(own)) {
    // The user's usual file is optional, so its absence is passed over, but once it exists a
    // mistake in it stops the load just as one in the defaults does.
    ReadFile(own, settings);
  }
  return settings;
}

fs::path ServiceSettings::UserFile() {
  // XDG says a relative XDG_CONFIG_HOME is invalid and must be ignored.
  if (auto xdg = Environment("XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute())
    return fs::path(*xdg) / "inkwall" / kFileName;
  if (auto home = Environment("HOME")) return fs::path(*home) / ".config" / "inkwall" / kFileName;
  // The empty path means there is nowhere to look, and Load tests for it before asking whether the
  // file exists.
  return {};
}

}  // namespace inkwall
