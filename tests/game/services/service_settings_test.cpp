// The services settings: the shipped defaults with the user's file over them, and every
// malformed value refused with the file, the key and what is wrong.
#include "game/services/service_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

using test_support::TempFolder;

// Exactly 86 characters, the length the settings demand of sdkKey, so Defaults() loads. The
// refusal cases break one half of that rule each: "short" has the wrong length, while 85 k's and a
// '!' have the right length but a forbidden character.
const std::string kKey(86, 'k');

// Splices kKey between two raw strings to form a complete, valid file. It leaves out failLoads,
// rewardedSeconds and the whole remoteSettings section, so the tests that set those also show that
// a user's file may give keys the defaults don't mention.
std::string Defaults() {
  return R"({"ads": {"sdkKey": ")" + kKey +
         R"(", "bannerUnitId": "0123456789abcdef", "interstitialUnitId": "1123456789abcdef",
             "rewardedUnitId": "2123456789abcdef"},
             "houseAds": {"fillRate": 1, "loadLatency": 0.5},
             "analytics": {"collectorUrl": ""}})";
}

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
 public:
  // The old value is copied into a string before setenv runs, because setenv may invalidate the
  // pointer getenv returned. The name is kept as a bare pointer, so it must outlive this object,
  // as a string literal does.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // An empty optional means the variable was not set at all, which differs from being set to an
  // empty text, so that case is unset again rather than restored as "".
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(ServiceSettings, TheUserFileOverridesTheShippedDefaultsKeyByKey) {
  TempFolder folder;
  const auto defaults = folder.Write("content/services.json", Defaults());
  const auto user = folder.Write("mine.json", R"({"houseAds": {"fillRate": 0.25, "failLoads": 3},
      "analytics": {"collectorUrl": "http://127.0.0.1:9/events"}, "remoteSettings": {"timeout": 2}})");
  // This folder is never created, so loading with nullopt yields the defaults alone, even on a
  // machine whose user keeps a settings file of their own.
  const ScopedEnvironment noUserFile("XDG_CONFIG_HOME", (folder.path() / "nowhere").string());

  const ServiceSettings shipped = ServiceSettings::Load(defaults, std::nullopt);
  EXPECT_EQ(shipped.sdkKey, kKey);
  EXPECT_EQ(shipped.rewardedUnitId, "2123456789abcdef");
  EXPECT_EQ(shipped.houseAds.fillRate, 1);
  EXPECT_TRUE(shipped.analytics.collectorUrl.empty());

  // Both files have a houseAds section, and the merge goes inside it: fillRate drops from 1 to
  // 0.25 while loadLatency keeps its 0.5. Replacing whole sections would lose the latter.
  const ServiceSettings mine = ServiceSettings::Load(defaults, user);
  EXPECT_EQ(mine.houseAds.fillRate, 0.25);
  EXPECT_EQ(mine.houseAds.failLoads, 3);
  EXPECT_EQ(mine.houseAds.loadLatency, 0.5) << "left out: the default stays";
  EXPECT_EQ(mine.analytics.collectorUrl, "http://127.0.0.1:9/events");
  EXPECT_EQ(mine.remoteSettings.timeout, 2);
  EXPECT_EQ(mine.sdkKey, kKey);
}

// The two candidate files differ only in rewardedSeconds, so the loaded number tells which one was
// read: 3 for the XDG_CONFIG_HOME folder, 7 for .config under HOME. The first wins while it names
// an absolute folder.
TEST(ServiceSettings, TheUserFileIsFoundInTheConfigFolder) {
  TempFolder folder;
  const auto defaults = folder.Write("services.json", Defaults());
  folder.Write("xdg/inkwall/services.json", R"({"houseAds": {"rewardedSeconds": 3}})");
  folder.Write("home/.config/inkwall/services.json", R"({"houseAds": {"rewardedSeconds": 7}})");
  const ScopedEnvironment home("HOME", (folder.path() / "home").string());
  {
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", (folder.path() / "xdg").string());
    EXPECT_EQ(ServiceSettings::Load(defaults, std::nullopt).houseAds.rewardedSeconds, 3);
  }
  // A relative path here counts as no setting, so the search falls back to HOME.
  const ScopedEnvironment relative("XDG_CONFIG_HOME", "relative/is/ignored");
  EXPECT_EQ(ServiceSettings::UserFile(), folder.path() / "home/.config/inkwall/services.json");
  EXPECT_EQ(ServiceSettings::Load(defaults, std::nullopt).houseAds.rewardedSeconds, 7);
}

TEST(ServiceSettings, RefusesAMalformedValueNamingTheFileTheKeyAndWhatIsWrong) {
  TempFolder folder;
  const auto defaults = folder.Write("services.json", Defaults());
  struct Case {
    std::string user;
    std::string message;
  };
  // Each message is the part expected after the file name, and may stop short of the full text. In
  // the last case column 31 is where the number ends: 1e999 fills columns 27 to 31 and is too
  // large for a double.
  const std::vector<Case> cases = {
      {R"({"ads": {"sdkKey": "short"}})",
       "/ads/sdkKey: expected 86 letters, digits, '-' or '_', got 5 characters"},
      {R"({"ads": {"sdkKey": ")" + std::string(85, 'k') + R"(!"}})",
       "/ads/sdkKey: expected 86 letters, digits, '-' or '_', got 86 characters with others among them"},
      {R"({"ads": {"bannerUnitId": "0123456789ABCDEF"}})",
       "/ads/bannerUnitId: expected 16 lowercase hexadecimal digits, got \"0123456789ABCDEF\""},
      {R"({"ads": {"rewardedUnitId": 12}})", "/ads/rewardedUnitId: expected a text, got 12"},
      {R"({"ads": {"interstitialUnitID": "0123456789abcdef"}})",
       "/ads/interstitialUnitID: unknown key (known here: bannerUnitId, interstitialUnitId, rewardedUnitId, "
       "sdkKey)"},
      {R"({"house": {}})", "/house: unknown section"},
      {R"({"houseAds": {"fillRate": 1.5}})", "/houseAds/fillRate: expected a share from 0 to 1, got 1.5"},
      {R"({"houseAds": {"failLoads": 2.5}})",
       "/houseAds/failLoads: expected a whole number from 0 to 1000000, got 2.5"},
      {R"({"houseAds": {"loadLatency": -1}})", "/houseAds/loadLatency: expected 0 or more, got -1"},
      {R"({"analytics": {"batchSize": 0}})",
       "/analytics/batchSize: expected a whole number from 1 to 1000000"},
      {R"({"analytics": {"collectorUrl": "file:///etc/passwd"}})",
       "/analytics/collectorUrl: expected an http:// or https:// address (or \"\" for none), got "
       "\"file:///etc/passwd\""},
      {R"({"remoteSettings": {"timeout": 0}})", "/remoteSettings/timeout: expected more than 0, got 0"},
      {R"([1, 2])", "/: expected an object of sections"},
      {R"({"ads": {)", "malformed JSON"},
      {R"({"houseAds": {"fillRate": 1e999}})", "number too large at line 1, column 31: 1e999"},
  };
  for (const Case& c : cases) {
    // The same file is overwritten for each case, and the defaults beneath it are valid, so a
    // refusal can only come from the case's own text.
    const auto user = folder.Write("user.json", c.user);
    try {
      ServiceSettings::Load(defaults, user);
      // Records the failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "accepted " << c.user;
    } catch (const SettingsError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match only at the very start, which makes this a
      // prefix test: the message must open with the user's file, not the defaults.
      EXPECT_EQ(message.rfind(user.string() + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
    }
  }
  // A file named outright must exist, unlike the one looked up in the config folder, whose absence
  // is accepted.
  EXPECT_THROW(ServiceSettings::Load(defaults, folder.path() / "missing.json"), SettingsError);
  const auto withoutKey = folder.Write("bare.json", R"({"houseAds": {}})");
  EXPECT_THROW(ServiceSettings::Load(withoutKey, std::nullopt), SettingsError)
      << "the ad account must be shipped";
}

// Loads the real content file from the source tree, so a value that breaks a rule makes Load throw
// and fails this test. The config folder is pointed at an empty one to keep a user's overrides out
// of the result.
TEST(ServiceSettings, TheShippedDefaultsAreSound) {
  TempFolder folder;
  const ScopedEnvironment noUserFile("XDG_CONFIG_HOME", folder.path().string());
  const ServiceSettings shipped = ServiceSettings::Load(
      std::filesystem::path(INKWALL_SOURCE_DIR) / "content/services.json", std::nullopt);
  EXPECT_EQ(shipped.sdkKey.size(), 86u);
  EXPECT_EQ(shipped.houseAds.revenue, 0) << "house adverts earn nothing";
}

}  // namespace
}  // namespace inkwall
