/*
 * Builds one set of service settings in layers: the struct's own defaults, then the shipped file,
 * then at most one user file. Load passes the same object to ReadFile for each file, which reads a
 * bounded text, parses it and hands the JSON to a SettingsReader. That looks up each key in a
 * table of setters, which check a value and write it straight into the settings. The order of the
 * files is what makes the user's values win. A refusal leaves as a SettingsError, so a caller
 * never gets a half-filled set.
 */
#include "game/services/service_settings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/parse_json.h"
#include "engine/core/read_file.h"
#include "engine/core/shown_json.h"
#include "engine/services/event_uploader.h"
#include "engine/services/http_client.h"
#include "engine/services/web_address.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A settings file is a few hundred bytes; anything near this is not one.
constexpr size_t kLargestFile = 64 * 1024;
constexpr double kDay = 24 * 60 * 60;

// Reads the values of one file into the settings, each checked where it stands against the
// range it has: a number from outside reaches the time arithmetic of the services only
// within it.
class SettingsReader {
 public:
  // Both arguments are kept as references and must outlive the reader; ReadFile uses it up within
  // one statement.
  SettingsReader(const fs::path& file, ServiceSettings& settings) : file_(file), settings_(settings) {}

  // Values are written as they are met, so when a later key is refused the earlier ones have
  // already changed the settings. An empty object, or an empty section, is accepted and changes
  // nothing.
  void Read(const json& document) {
    // Must come before items(), which on an array would hand out the indexes as if they were
    // section names.
    if (!document.is_object()) Fail("/", "expected an object of sections");
    using Section = std::map<std::string, std::function<void(const std::string&, const json&)>>;
    constexpr double kShortestTimeout = engine::HttpRequest::kShortestTimeout;
    constexpr double kLongestTimeout = engine::HttpRequest::kLongestTimeout;
    constexpr double kShortestDelay = engine::EventUploaderDef::kShortestRetryDelay;
    constexpr double kLongestDelay = engine::EventUploaderDef::kLongestRetryDelay;
    auto& ads = settings_.houseAds;
    auto& upload = settings_.analytics;
    auto& remote = settings_.remoteSettings;
    // Section name, then key, then the setter that checks and stores the value. The setters hold
    // this call's locals by reference, so the table cannot be kept after it. A new setting needs a
    // row here; a new section also needs its name in the message below.
    const std::map<std::string, Section> sections = {
        {"ads",
         {{"sdkKey", [&](auto& at, auto& v) { settings_.sdkKey = SdkKey(at, v); }},
          {"bannerUnitId", [&](auto& at, auto& v) { settings_.bannerUnitId = UnitId(at, v); }},
          {"interstitialUnitId", [&](auto& at, auto& v) { settings_.interstitialUnitId = UnitId(at, v); }},
          {"rewardedUnitId", [&](auto& at, auto& v) { settings_.rewardedUnitId = UnitId(at, v); }}}},
        {"houseAds",
         {{"loadLatency", [&](auto& at, auto& v) { ads.loadLatency = Seconds(at, v, 0, kDay); }},
          {"fillRate", [&](auto& at, auto& v) { ads.fillRate = Between(at, v, 0, 1, "a share"); }},
          {"failLoads", [&](auto& at, auto& v) { ads.failLoads = Count(at, v, 0, 1'000'000); }},
          {"failDisplays", [&](auto& at, auto& v) { ads.failDisplays = Count(at, v, 0, 1'000'000); }},
          {"interstitialCloseDelay",
           [&](auto& at, auto& v) { ads.interstitialCloseDelay = Seconds(at, v, 0, kLongestCloseDelay); }},
          {"rewardedSeconds",
           [&](auto& at, auto& v) { ads.rewardedSeconds = Seconds(at, v, 0, kLongestRewardedAdvert); }},
          {"revenue", [&](auto& at, auto& v) { ads.revenue = Between(at, v, 0, kMostRevenue, "USD"); }}}},
        {"analytics",
         {{"collectorUrl", [&](auto& at, auto& v) { upload.collectorUrl = Url(at, v); }},
          {"batchSize", [&](auto& at, auto& v) { upload.batchSize = Count(at, v, 1, kLargestBatch); }},
          {"retryDelay",
           [&](auto& at, auto& v) { upload.retryDelay = Seconds(at, v, kShortestDelay, kLongestDelay); }},
          {"maxRetryDelay",
           [&](auto& at, auto& v) { upload.maxRetryDelay = Seconds(at, v, kShortestDelay, kLongestDelay); }},
          {"timeout",
           [&](auto& at, auto& v) { upload.timeout = Seconds(at, v, kShortestTimeout, kLongestTimeout); }},
          {"maxAnswerBytes", [&](auto& at, auto& v) { upload.maxAnswerBytes = AnswerBytes(at, v); }}}},
        {"remoteSettings",
         {{"url", [&](auto& at, auto& v) { remote.url = Url(at, v); }},
          {"timeout",
           [&](auto& at, auto& v) { remote.timeout = Seconds(at, v, kShortestTimeout, kLongestTimeout); }},
          {"maxAnswerBytes", [&](auto& at, auto& v) { remote.maxAnswerBytes = AnswerBytes(at, v); }}}},
    };
    for (const auto& [name, values] : document.items()) {
      const auto section = sections.find(name);
      // A misspelt name stops the load instead of leaving a default in force unnoticed.
      if (section == sections.end())
        Fail("/" + name, "unknown section (known: ads, houseAds, analytics, remoteSettings)");
      if (!values.is_object()) Fail("/" + name, "expected an object");
      for (const auto& [key, value] : values.items()) {
        const std::string at = "/" + name + "/" + key;
        // Looked up within its own section, since "timeout" stands in both analytics and
        // remoteSettings and sets a different field in each.
        const auto setter = section->second.find(key);
        if (setter == section->second.end())
          Fail(at, "unknown key (known here: " + Known(section->second) + ")");
        // The check throws before the assignment, so a refused value never reaches its field.
        setter->second(at, value);
      }
    }
  }

  // Being noreturn, it lets the checks below go straight on to use the value after a failed test.
  [[noreturn]] void Fail(const std::string& at, const std::string& what) const { Refuse(file_, at, what); }

  // Static and public because Load also refuses a missing key, when it has no reader at hand.
  [[noreturn]] static void Refuse(const fs::path& file, const std::string& at, const std::string& what) {
    throw SettingsError({.source = file.string(), .jsonPath = at}, what);
  }

 private:
  // Lists the keys in the map's sorted order: for remoteSettings, "maxAnswerBytes, timeout, url".
  template <class Map>
  static std::string Known(const Map& keys) {
    std::string known;
    for (const auto& [key, _] : keys) known += (known.empty() ? "" : ", ") + key;
    return known;
  }

  // The type is tested first because get() would throw the JSON library's own exception, which
  // names neither the file nor the key.
  std::string Text(const std::string& at, const json& value) const {
    if (!value.is_string()) Fail(at, "expected a text, got " + engine::ShownJson(value));
    return value.get<std::string>();
  }

  // Whole numbers pass too: a timeout may be written 5 or 5.0.
  double Number(const std::string& at, const json& value) const {
    if (!value.is_number()) Fail(at, "expected a number, got " + engine::ShownJson(value));
    return value.get<double>();
  }

  std::string SdkKey(const std::string& at, const json& value) const {
    const std::string key = Text(at, value);
    // The characters are taken as unsigned because isalnum is undefined for the negative values
    // that bytes above 127 have where char is signed.
    const bool shaped = key.size() == 86 && std::all_of(key.begin(), key.end(), [](unsigned char c) {
                          return std::isalnum(c) || c == '-' || c == '_';
                        });
    // Tells the length but not the text, so a mistyped key is not repeated in the error: 85
    // characters give just the count, while 86 with a space among them add the ending.
    if (!shaped)
      Fail(at, fmt::format("expected 86 letters, digits, '-' or '_', got {} characters{}", key.size(),
                           key.size() == 86 ? " with others among them" : ""));
    return key;
  }

  // Capitals are refused, not lowered. An empty text is refused as well, so an identifier still
  // empty after the shipped file was left out of it.
  std::string UnitId(const std::string& at, const json& value) const {
    const std::string id = Text(at, value);
    const bool shaped = id.size() == 16 && std::all_of(id.begin(), id.end(), [](char c) {
                          return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                        });
    if (!shaped)
      Fail(at, fmt::format("expected 16 lowercase hexadecimal digits, got {}", engine::ShownJson(value)));
    return id;
  }

  // Only the web's own schemes, parsed where the address is written: whatever else the
  // transfer library could reach (files, mail, shells) is no place to send events to or
  // take settings from, and an address with spaces or line ends would fail only when used.
  std::string Url(const std::string& at, const json& value) const {
    const std::string url = Text(at, value);
    // Passes unchecked, so a user's file can use "" to switch off an address that the shipped file
    // gives.
    if (url.empty()) return url;
    if (const auto checked = engine::CheckWebAddress(url); !checked)
      Fail(at, fmt::format("expected an http:// or https:// address (or \"\" for none), got {}: it {}",
                           engine::ShownJson(value), checked.reason()));
    return url;
  }

  // Both ends belong to the range: a fillRate of 0 or 1 passes, 1.01 does not.
  double Between(const std::string& at, const json& value, double least, double most,
                 std::string_view what) const {
    const double number = Number(at, value);
    if (number < least || number > most)
      Fail(at, fmt::format("expected {} from {} to {}, got {}", what, least, most, engine::ShownJson(value)));
    return number;
  }

  double Seconds(const std::string& at, const json& value, double least, double most) const {
    return Between(at, value, least, most, "seconds");
  }

  int Count(const std::string& at, const json& value, int least, int most) const {
    // A fraction is refused even when it is whole, such as 50.0. A number too large for long long
    // wraps in the first two comparisons (18446744073709551615 reads as -1), so the last one
    // compares it unsigned.
    if (!value.is_number_integer() || value.get<long long>() < least || value.get<long long>() > most ||
        (value.is_number_unsigned() &&
         value.get<unsigned long long>() > static_cast<unsigned long long>(most)))
      Fail(at, fmt::format("expected a whole number from {} to {}, got {}", least, most,
                           engine::ShownJson(value)));
    // Cannot overflow, as the value now lies between two ints.
    return value.get<int>();
  }

  // Goes through Count, so both limits must fit an int.
  size_t AnswerBytes(const std::string& at, const json& value) const {
    return static_cast<size_t>(Count(at, value, static_cast<int>(engine::HttpRequest::kSmallestAnswerLimit),
                                     static_cast<int>(engine::HttpRequest::kLargestAnswerLimit)));
  }

  const fs::path& file_;
  ServiceSettings& settings_;
};

// Failures before there is a key to point at, in reading or parsing, carry only the file's name.
void ReadFile(const fs::path& file, ServiceSettings& settings) {
  const engine::Result<std::string> text = engine::ReadPlainFile(file, kLargestFile);
  if (!text) throw SettingsError(file.string(), "cannot be read: " + text.reason());
  engine::Result<json> document = engine::ParseJson(*text);
  if (!document) throw SettingsError(file.string(), document.reason());
  SettingsReader(file, settings).Read(*document);
}

// A variable set to nothing counts as unset, so an empty XDG_CONFIG_HOME falls through to HOME.
std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

}  // namespace

// The account is checked between the two files: a key missing from the shipped file is refused
// even if the user's file has it.
ServiceSettings ServiceSettings::Load(const fs::path& defaults, const std::optional<fs::path>& userFile) {
  ServiceSettings settings;
  ReadFile(defaults, settings);
  // The ad account has no default in the code: the shipped file gives it.
  for (const auto& [key, value] :
       {std::pair{"sdkKey", &settings.sdkKey}, std::pair{"bannerUnitId", &settings.bannerUnitId},
        std::pair{"interstitialUnitId", &settings.interstitialUnitId},
        std::pair{"rewardedUnitId", &settings.rewardedUnitId}})
    if (value->empty()) SettingsReader::Refuse(defaults, fmt::format("/ads/{}", key), "missing");
  // A file given here replaces the one in the usual place, which is then not read at all.
  if (userFile) {
    ReadFile(*userFile, settings);
  } else if (const fs::path own = UserFile(); !own.empty()) {
    // Whatever stands there is read, so that a folder, a pipe or a broken link in its place
    // is named rather than passed over.
    std::error_code unseen;
    // symlink_status does not follow links, so a broken one still counts as present and ReadFile
    // refuses it. Nothing there is normal and leaves the shipped values.
    if (fs::exists(fs::symlink_status(own, unseen))) ReadFile(own, settings);
  }
  return settings;
}

fs::path ServiceSettings::UserFile() {
  // XDG says a relative XDG_CONFIG_HOME is invalid and must be ignored.
  if (auto xdg = Environment("XDG_CONFIG_HOME"); xdg && fs::path(*xdg).is_absolute())
    return fs::path(*xdg) / "inkwall" / kFileName;
  // Also reached when XDG_CONFIG_HOME is relative: "conf" with HOME at /home/me gives
  // /home/me/.config/inkwall/services.json.
  if (auto home = Environment("HOME")) return fs::path(*home) / ".config" / "inkwall" / kFileName;
  return {};
}

}  // namespace inkwall
