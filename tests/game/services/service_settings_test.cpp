// The services settings: the shipped defaults with the user's file over them, and every
// malformed value refused with the file, the key and what is wrong.
#include "game/services/service_settings.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

using test_support::TempFolder;

// Loads settings from files written to a temporary folder and checks the merged values or the
// refusal. Most tests start from Defaults(), a small valid shipped file, and lay a user file over
// it, either passed to Load or found through XDG_CONFIG_HOME and HOME. Those variables belong to
// the whole process, so ScopedEnvironment points them into the temporary folder and restores them
// when its scope ends. The key here is 86 letters long because that is the length Load demands.
const std::string kKey(86, 'k');

// Repeats a piece of several characters, which the fill constructor of std::string cannot do.
std::string Repeated(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Leaves out the remoteSettings section and most houseAds and analytics keys, so a plain load of
// it also shows that those may be missing. The raw string is broken once to let kKey in.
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
  // The old value is copied before setenv, since the pointer from getenv may no longer be valid
  // afterwards.
  ScopedEnvironment(const char* name, const std::string& value) : name_(name) {
    if (const char* old = getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was unset is removed again, not left as an empty text.
  ~ScopedEnvironment() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  // Kept as a pointer and not copied, so the name must outlive this object; the tests pass
  // literals.
  const char* name_;
  // Empty when the variable was not set, which differs from being set to an empty text.
  std::optional<std::string> old_;
};

TEST(ServiceSettings, TheUserFileOverridesTheShippedDefaultsKeyByKey) {
  TempFolder folder;
  const auto defaults = folder.Write("content/services.json", Defaults());
  const auto user = folder.Write("mine.json", R"({"houseAds": {"fillRate": 0.25, "failLoads": 3},
      "analytics": {"collectorUrl": "http://127.0.0.1:9/events"}, "remoteSettings": {"timeout": 2}})");
  // Points the search at a folder that does not exist, so the settings of whoever runs the tests
  // cannot change the result. It also shows that an absent user file in the default place is no
  // error.
  const ScopedEnvironment noUserFile("XDG_CONFIG_HOME", (folder.path() / "nowhere").string());

  const ServiceSettings shipped = ServiceSettings::Load(defaults, std::nullopt);
  EXPECT_EQ(shipped.sdkKey, kKey);
  EXPECT_EQ(shipped.rewardedUnitId, "2123456789abcdef");
  EXPECT_EQ(shipped.houseAds.fillRate, 1);
  EXPECT_TRUE(shipped.analytics.collectorUrl.empty());

  // The user file sets one of the two houseAds keys that the defaults hold, so the merge has to go
  // key by key: replacing the whole section would lose the loadLatency of 0.5.
  const ServiceSettings mine = ServiceSettings::Load(defaults, user);
  EXPECT_EQ(mine.houseAds.fillRate, 0.25);
  EXPECT_EQ(mine.houseAds.failLoads, 3);
  EXPECT_EQ(mine.houseAds.loadLatency, 0.5) << "left out: the default stays";
  EXPECT_EQ(mine.analytics.collectorUrl, "http://127.0.0.1:9/events");
  EXPECT_EQ(mine.remoteSettings.timeout, 2);
  EXPECT_EQ(mine.sdkKey, kKey);
}

TEST(ServiceSettings, TheUserFileIsFoundInTheConfigFolder) {
  TempFolder folder;
  const auto defaults = folder.Write("services.json", Defaults());
  // The two files differ in one number, 3 against 7, which tells the test which of them was read.
  folder.Write("xdg/inkwall/services.json", R"({"houseAds": {"rewardedSeconds": 3}})");
  folder.Write("home/.config/inkwall/services.json", R"({"houseAds": {"rewardedSeconds": 7}})");
  const ScopedEnvironment home("HOME", (folder.path() / "home").string());
  {
    // The block ends the absolute setting before the relative one below is made. While it lasts,
    // XDG_CONFIG_HOME wins over HOME, although both folders hold a file.
    const ScopedEnvironment xdg("XDG_CONFIG_HOME", (folder.path() / "xdg").string());
    EXPECT_EQ(ServiceSettings::Load(defaults, std::nullopt).houseAds.rewardedSeconds, 3);
  }
  // A relative path is passed over and the search falls back to .config under HOME.
  const ScopedEnvironment relative("XDG_CONFIG_HOME", "relative/is/ignored");
  EXPECT_EQ(ServiceSettings::UserFile(), folder.path() / "home/.config/inkwall/services.json");
  EXPECT_EQ(ServiceSettings::Load(defaults, std::nullopt).houseAds.rewardedSeconds, 7);
}

// Every value from a file has its type, shape and range; a refused one is shown cut to 40
// characters and escaped, whatever its size.
TEST(ServiceSettings, RefusesAMalformedValueNamingTheFileTheKeyAndWhatIsWrong) {
  TempFolder folder;
  const auto defaults = folder.Write("services.json", Defaults());
  struct Case {
    // A part of the expected error text; the loop below checks the file name in front of it
    // separately.
    std::string user;
    std::string message;
  };
  const std::string huge(30'000, '0');  // a settings file holds at most 64 kB
  const std::vector<Case> cases = {
      {R"({"ads": {"sdkKey": "short"}})",
       "/ads/sdkKey: expected 86 letters, digits, '-' or '_', got 5 characters"},
      {R"({"ads": {"sdkKey": ")" + std::string(85, 'k') + R"(!"}})",
       "/ads/sdkKey: expected 86 letters, digits, '-' or '_', got 86 characters with others among them"},
      {R"({"ads": {"bannerUnitId": "0123456789ABCDEF"}})",
       "/ads/bannerUnitId: expected 16 lowercase hexadecimal digits, got \"0123456789ABCDEF\""},
      {R"({"ads": {"bannerUnitId": ")" + huge + R"("}})",
       "/ads/bannerUnitId: expected 16 lowercase hexadecimal digits, got \"" + std::string(39, '0') + "..."},
      {R"({"ads": {"rewardedUnitId": 12}})", "/ads/rewardedUnitId: expected a text, got 12"},
      {R"({"ads": {"rewardedUnitId": [)" + std::string(5000, '1') + "]}}", "number too large"},
      {R"({"ads": {"rewardedUnitId": [)" + Repeated("1,", 5000) + "1]}}",
       "/ads/rewardedUnitId: expected a text, got [" + Repeated("1,", 19) + "1..."},
      {R"({"ads": {"interstitialUnitID": "0123456789abcdef"}})",
       "/ads/interstitialUnitID: unknown key (known here: bannerUnitId, interstitialUnitId, rewardedUnitId, "
       "sdkKey)"},
      {R"({"ads": {")" + std::string(30'000, 'x') + R"(": 1}})",
       "/ads/" + std::string(40, 'x') + "...: unknown key"},
      {R"({"house": {}})", "/house: unknown section"},
      {R"({"houseAds": {"fillRate": 1.5}})", "/houseAds/fillRate: expected a share from 0 to 1, got 1.5"},
      {R"({"houseAds": {"failLoads": 2.5}})",
       "/houseAds/failLoads: expected a whole number from 0 to 1000000, got 2.5"},
      {R"({"houseAds": {"loadLatency": -1}})",
       "/houseAds/loadLatency: expected seconds from 0 to 86400, got -1"},
      {R"({"houseAds": {"interstitialCloseDelay": 1e308}})",
       "/houseAds/interstitialCloseDelay: expected seconds from 0 to 10, got 1e+308"},
      {R"({"houseAds": {"rewardedSeconds": 1e300}})",
       "/houseAds/rewardedSeconds: expected seconds from 0 to 120"},
      {R"({"houseAds": {"revenue": 1e20}})", "/houseAds/revenue: expected USD from 0 to 1000"},
      {R"({"analytics": {"batchSize": 0}})", "/analytics/batchSize: expected a whole number from 1 to 1000"},
      {R"({"analytics": {"batchSize": 18446744073709551615}})",
       "/analytics/batchSize: expected a whole number from 1 to 1000, got 18446744073709551615"},
      {R"({"analytics": {"retryDelay": 1e300}})",
       "/analytics/retryDelay: expected seconds from 0.001 to 86400, got 1e+300"},
      {R"({"analytics": {"maxRetryDelay": 0}})",
       "/analytics/maxRetryDelay: expected seconds from 0.001 to 86400"},
      {R"({"analytics": {"timeout": 0.0001}})",
       "/analytics/timeout: expected seconds from 0.001 to 60, got 0.0001"},
      {R"({"analytics": {"timeout": 61}})", "/analytics/timeout: expected seconds from 0.001 to 60, got 61"},
      {R"({"analytics": {"maxAnswerBytes": 5000000000}})",
       "/analytics/maxAnswerBytes: expected a whole number from 1024 to 4194304, got 5000000000"},
      {R"({"remoteSettings": {"timeout": 0}})",
       "/remoteSettings/timeout: expected seconds from 0.001 to 60, got 0"},
      {R"({"remoteSettings": {"maxAnswerBytes": 10}})",
       "/remoteSettings/maxAnswerBytes: expected a whole number"},
      {R"({"analytics": {"collectorUrl": "file:///etc/passwd"}})",
       "/analytics/collectorUrl: expected an http:// or https:// address (or \"\" for none), got "
       "\"file:///etc/passwd\": it is not an http:// or https:// address"},
      {R"({"analytics": {"collectorUrl": "http://127.0.0.1:9/ev ents"}})",
       "/analytics/collectorUrl: expected an http:// or https:// address (or \"\" for none), got "
       "\"http://127.0.0.1:9/ev ents\": it has a space at character 22"},
      {R"({"remoteSettings": {"url": "http://host/\r\nX-Injected: 1"}})",
       "/remoteSettings/url: expected an http:// or https:// address (or \"\" for none), got "
       "\"http://host/\\r\\nX-Injected: 1\": it has a control character at character 13"},
      {R"({"remoteSettings": {"url": "https://:8080/settings"}})", "it has no host"},
      {R"({"remoteSettings": {"url": "https://host:99999/settings"}})",
       "it has a port that is not a number from 1 to 65535"},
      {R"({"remoteSettings": {"url": "https://user@host/settings"}})", "it holds a user name"},
      {R"([1, 2])", "/: expected an object of sections"},
      {R"({"ads": {)", "malformed JSON"},
      {R"({"ads": )" + std::string(30'000, '@'), "malformed JSON"},
      {R"({"ads": ")" + std::string(30'000, 'q'), "last read: '\"" + std::string(39, 'q') + "...'"},
      {R"({"ads": {"sdkKey": ")" + std::string(10'000'000, 'k') + "\"}}", "it is larger than 65536 bytes"},
      {R"({"houseAds": {"fillRate": 1e999}})", "number too large at line 1, column 31: 1e999"},
      {R"({"houseAds": {"fillRate": 1)" + std::string(30'000, '0') + "e999}}",
       "number too large at line 1, column 30031: 1" + std::string(39, '0') + "..."},
      {std::string(300, '[') + std::string(300, ']'), "nested more than 256 deep"},
      {R"({"ads": {"sdkKey": 1, "\u001b[31m": 2}})", "\\x1b[31m"},
  };
  for (const Case& c : cases) {
    const auto user = folder.Write("user.json", c.user);
    try {
      ServiceSettings::Load(defaults, user);
      // Reached when Load did not throw. The input is cut because one case is 10 MB long.
      ADD_FAILURE() << "accepted " << c.user.substr(0, 200);
    } catch (const SettingsError& e) {
      const std::string message = e.what();
      // Searching backwards from position 0 can match at the very start alone, so this asks
      // whether the message begins with the file's path.
      EXPECT_EQ(message.rfind(user.string() + ": ", 0), 0u) << message;
      EXPECT_NE(message.find(c.message), std::string::npos) << message;
      EXPECT_LT(message.size(), 400u) << "a refused value is cut, never shown whole";
      EXPECT_EQ(message.find('\x1b'), std::string::npos) << "escaped: " << message;
    }
  }
  // A file that was asked for by path must exist, unlike the one in the default place.
  EXPECT_THROW(ServiceSettings::Load(defaults, folder.path() / "missing.json"), SettingsError);
  const auto withoutKey = folder.Write("bare.json", R"({"houseAds": {}})");
  EXPECT_THROW(ServiceSettings::Load(withoutKey, std::nullopt), SettingsError)
      << "the ad account must be shipped";
}

// What stands in the place of a settings file may be anything: only a plain file of a
// bounded size is read, and nothing makes the start wait (a pipe that nobody writes to) or
// read without end (a device), whether the file is given, the user's own or the shipped one.
TEST(ServiceSettings, RefusesWhatIsNoPlainSettingsFileAtOnceNamingWhatItIs) {
  TempFolder folder;
  const auto defaults = folder.Write("content/services.json", Defaults());
  const auto pipe = folder.path() / "pipe.json";
  // Opening a pipe for reading normally blocks until somebody opens it for writing, and nobody
  // does here.
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // The spaces are valid JSON padding and the value is in range, so the size is the one reason
  // left to refuse it.
  const auto large =
      folder.Write("large.json", R"({"houseAds": {"revenue": 0)" + std::string(70'000, ' ') + "}}");
  std::filesystem::create_directories(folder.path() / "folder.json");
  // The target is never created, so the link exists but leads nowhere.
  std::filesystem::create_symlink(folder.path() / "gone.json", folder.path() / "dangling.json");
  const std::pair<std::filesystem::path, std::string> cases[] = {
      {"/dev/zero", "/dev/zero: cannot be read: it is a device"},
      {"/dev/null", "/dev/null: cannot be read: it is a device"},
      {pipe, pipe.string() + ": cannot be read: it is a pipe"},
      {folder.path() / "folder.json", "folder.json: cannot be read: it is a folder"},
      {large, "large.json: cannot be read: it is larger than 65536 bytes"},
      {folder.path() / "dangling.json", "dangling.json: cannot be read: No such file or directory"},
  };
  // This folder is never created, so a fallback to HOME would find no settings there.
  const ScopedEnvironment home("HOME", (folder.path() / "home").string());
  for (const auto& [file, message] : cases) {
    SCOPED_TRACE(file.string());
    // One clock covers all three loads of the same thing: given by path, found as the user's own
    // file, and used as the shipped file.
    const auto start = std::chrono::steady_clock::now();
    for (const bool given : {true, false}) {
      // The user's own file in its default place, and the same thing as the shipped file.
      const ScopedEnvironment xdg("XDG_CONFIG_HOME", (folder.path() / "xdg").string());
      // Clears the link of the round before, since create_symlink fails on a name that is taken.
      // remove_all deletes the link itself and not what it points to.
      std::filesystem::remove_all(folder.path() / "xdg");
      std::filesystem::create_directories(folder.path() / "xdg/inkwall");
      // For the dangling case this is a link to a broken link, and it must still be refused:
      // something stands in the default place, so it does not count as an absent file.
      std::filesystem::create_symlink(file, folder.path() / "xdg/inkwall/services.json");
      try {
        ServiceSettings::Load(defaults, given ? std::optional(file) : std::nullopt);
        ADD_FAILURE() << "accepted";
      } catch (const SettingsError& e) {
        // Through the default place the message names the link, services.json, and not the file
        // behind it, so just the common part is compared there.
        EXPECT_NE(std::string(e.what()).find(given ? message : "services.json: cannot be read: "),
                  std::string::npos)
            << e.what();
      }
    }
    EXPECT_THROW(ServiceSettings::Load(file, std::nullopt), SettingsError);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  }
}

TEST(ServiceSettings, TheShippedDefaultsAreSound) {
  TempFolder folder;
  // The temporary folder is empty, so the search finds no user file and the values below come from
  // the shipped file alone.
  const ScopedEnvironment noUserFile("XDG_CONFIG_HOME", folder.path().string());
  // Reads the real file from the source tree, so a bad edit to it fails here; the build has to
  // define INKWALL_SOURCE_DIR.
  const ServiceSettings shipped = ServiceSettings::Load(
      std::filesystem::path(INKWALL_SOURCE_DIR) / "content/services.json", std::nullopt);
  EXPECT_EQ(shipped.sdkKey.size(), 86u);
  EXPECT_EQ(shipped.houseAds.revenue, 0) << "house adverts earn nothing";
}

}  // namespace
}  // namespace inkwall
