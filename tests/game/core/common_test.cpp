// Common's helpers: formatted log lines, warnings only when their condition fails, and
// assertions that throw with their message.
#include "game/core/common.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "levelled_log.h"

namespace inkwall {
namespace {

using engine::LogLevel;
using Lines = std::vector<LevelledLog::Line>;

// Arguments are chosen by their number, so {1} takes the 1 and {0} takes "second". Text passed
// without arguments is not treated as a format, which lets braces such as {plain} through.
TEST(Common, LogFormatsByArgumentPositionAndTakesPlainTextAsItIs) {
  LevelledLog log;
  Common::Log("{1} before {0}", "second", 1);
  Common::Log("{plain} text");
  EXPECT_EQ(log.lines, (Lines{{LogLevel::Info, "1 before second"}, {LogLevel::Info, "{plain} text"}}));
}

TEST(Common, WarningsNameTheirObjectAndOnlyFailedConditionsWarn) {
  engine::Scene scene;
  const engine::Object& hive = scene.CreateObject("Hive");
  LevelledLog log;
  // The pass with true must add no line. The pass with false adds three, and the two direct calls
  // after the loop bring the expected list to five.
  for (bool condition : {true, false}) {
    Common::Warning(condition, "plain");
    Common::Warning(condition, "tied", hive);
    // The object comes before the format here but after the message in the plain form, as the
    // arguments to be formatted take up the end of the call.
    Common::Warning(condition, hive, "formatted {0}", 3);
  }
  Common::LogWarning("direct", hive);
  Common::LogWarning(hive, "direct {0}", 4);
  EXPECT_EQ(log.lines, (Lines{{LogLevel::Warning, "plain"},
                              {LogLevel::Warning, "tied (object 'Hive')"},
                              {LogLevel::Warning, "formatted 3 (object 'Hive')"},
                              {LogLevel::Warning, "direct (object 'Hive')"},
                              {LogLevel::Warning, "direct 4 (object 'Hive')"}}));
}

TEST(Common, AssertThrowsWithItsMessageOnlyWhenTheConditionFails) {
  EXPECT_NO_THROW(Common::Assert(true));
  EXPECT_NO_THROW(Common::Assert(true, "unused"));
  EXPECT_NO_THROW(Common::Assert(true, "unused {0}", 1));

  // Gives the message of the assertion, or "no throw" when the call returns, so one comparison
  // covers both the throw and its text.
  const auto messageOf = [](auto&& call) -> std::string {
    try {
      call();
    } catch (const std::logic_error& e) {
      return e.what();
    }
    return "no throw";
  };
  EXPECT_EQ(messageOf([] { Common::Assert(false); }), "Assertion failed");
  // As with the log, a message without arguments keeps its braces as they are.
  EXPECT_EQ(messageOf([] { Common::Assert(false, "ink left {x}"); }), "ink left {x}");
  EXPECT_EQ(messageOf([] { Common::Assert(false, "level {0} of {1}", 3, 300); }), "level 3 of 300");
}

}  // namespace
}  // namespace inkwall
