// Numbers on the command line are plain decimals, and a value out of range says the range in
// plain words.
#include "engine/app/number_options.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using ::testing::HasSubstr;

struct Typed {
  std::string text;
  // A double holds each whole number accepted in these tables exactly, so one case type serves
  // both int and double options.
  std::optional<double> read;  // none: refused
  std::string message;         // part of the refusal
};

// Parses "--n <text>" with the validator on a number option of type T.
template <class T>
void Check(const CLI::Validator& validator, bool transforms, const std::vector<Typed>& cases) {
  for (const Typed& c : cases) {
    SCOPED_TRACE(c.text);
    // A new app and value for each case, so nothing parsed earlier carries over.
    CLI::App app;
    std::optional<T> value;
    auto* option = app.add_option("--n", value);
    // transform lets the validator rewrite the text before it is converted to T; check lets it
    // only accept or refuse.
    if (transforms)
      option->transform(validator);
    else
      option->check(validator);
    try {
      // CLI11 takes a vector of arguments last first, so the option's name stands after its value.
      app.parse(std::vector<std::string>{c.text, "--n"});
      // A wrongly accepted text ends the whole table here, since the next line needs an expected
      // number to compare with.
      ASSERT_TRUE(c.read) << "accepted";
      EXPECT_EQ(*value, static_cast<T>(*c.read));
    } catch (const CLI::ParseError& error) {
      EXPECT_FALSE(c.read) << "refused: " << error.what();
      EXPECT_THAT(error.what(), HasSubstr(c.message));
    }
  }
}

TEST(NumberOptions, IndicesAreDecimalAndOutOfRangeValuesSayTheRange) {
  // "010" must give ten, not the eight of an octal reading. 99999999999 is a whole number too
  // large for an int, so it gets the message about the limit, while "0x10" and "1e1" are refused
  // for their notation.
  Check<int>(DecimalIndex("level index"), true,
             {{"0", 0, ""},
              {"010", 10, ""},
              {"299", 299, ""},
              {"-1", std::nullopt, "a level index is 0 or more, got '-1'"},
              {"0x10", std::nullopt, "'0x10' is not a level index (a whole number, 0 or more)"},
              {"1e1", std::nullopt, "is not a level index"},
              {"99999999999", std::nullopt, "'99999999999' is past any level index (at most 2147483647)"},
              {"", std::nullopt, "is not a level index"}});
}

TEST(NumberOptions, MomentsAreFiniteAndNotBeforeTheStart) {
  // 1e999 is above the largest double, about 1.8e308, and is refused in the same words as inf.
  Check<double>(MomentInSeconds(), false,
                {{"0", 0, ""},
                 {"2.5", 2.5, ""},
                 {"nan", std::nullopt, "'nan' is not a number of seconds"},
                 {"inf", std::nullopt, "'inf' is not a number of seconds"},
                 {"1e999", std::nullopt, "is not a number of seconds"},
                 {"-1", std::nullopt, "seconds count from the start of the run, at 0; got '-1'"}});
  // nan compares false with every bound, so a check for more than 120 alone would let it through;
  // 120 itself is allowed.
  Check<double>(MomentInSeconds(120), false,
                {{"120", 120, ""},
                 {"nan", std::nullopt, "'nan' is not a number of seconds"},
                 {"120.5", std::nullopt, "seconds are at most 120, got '120.5'"}});
}

TEST(NumberOptions, CountsInARangeAreDecimalAndSayTheRange) {
  // Both ends are allowed. "0100" read as octal would be 64, a wrong count still in range. The
  // twenty nines do not fit even 64 bits, and are refused as no number rather than as out of
  // range.
  Check<int>(
      DecimalInRange("number of seeds", 0, 100), true,
      {{"0", 0, ""},
       {"0100", 100, ""},
       {"101", std::nullopt, "a number of seeds is from 0 to 100, got '101'"},
       {"1000000", std::nullopt, "a number of seeds is from 0 to 100, got '1000000'"},
       {"-5", std::nullopt, "a number of seeds is from 0 to 100, got '-5'"},
       {"99999999999999999999", std::nullopt, "is not a number of seeds (a whole number from 0 to 100)"},
       {"2.5", std::nullopt, "'2.5' is not a number of seeds"}});
}

TEST(NumberOptions, HeadlessFrameRatesAreFromThreeToAThousandFramesASecond) {
  // Fractions such as 59.94 are allowed, and so are both ends. "0x3c" would be 60 in hexadecimal,
  // inside the range, so only its notation refuses it.
  Check<double>(HeadlessFrameRate(), false,
                {{"60", 60, ""},
                 {"144", 144, ""},
                 {"59.94", 59.94, ""},
                 {"3", 3, ""},
                 {"1000", 1000, ""},
                 {"2.5", std::nullopt, "frames a second are 3 to 1000, got '2.5'"},
                 {"1001", std::nullopt, "frames a second are 3 to 1000, got '1001'"},
                 {"0x3c", std::nullopt, "'0x3c' is not a number of frames a second"},
                 {"inf", std::nullopt, "'inf' is not a number of frames a second"}});
}

}  // namespace
}  // namespace engine
