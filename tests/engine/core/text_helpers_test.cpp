// The helpers that read what people write: decimal numbers, text cut into pieces, whole files.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/parse_decimal.h"
#include "engine/core/read_file.h"
#include "engine/core/split_text.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

// The whole text must be a number: surrounding spaces, a leading plus, a hex prefix or a decimal
// comma refuse it. A refusal reads as false, which keeps it apart from a parsed zero.
TEST(ParseDecimal, TakesOnlyAWholePlainFiniteDecimal) {
  EXPECT_EQ(ParseDecimal<double>("-2.5"), -2.5);
  EXPECT_EQ(ParseDecimal<double>("1e3"), 1000.0);
  EXPECT_EQ(ParseDecimal<float>("0.1"), 0.1f) << "read as a float, not rounded twice through a double";
  EXPECT_EQ(ParseDecimal<uint32_t>("010"), 10u) << "no octal";
  EXPECT_EQ(ParseDecimal<uint32_t>("4294967295"), 4294967295u);
  for (const char* refused : {"", " 1", "1 ", "+1", "0x10", "1,5", "nan", "inf", "-inf", "1e999", "abc"}) {
    EXPECT_FALSE(ParseDecimal<double>(refused)) << "'" << refused << "'";
  }
  // The same text would fit a double; the largest float is about 3.4e38.
  EXPECT_FALSE(ParseDecimal<float>("1e39")) << "past float range";
  EXPECT_FALSE(ParseDecimal<uint32_t>("-1"));
  // One more than the largest 32-bit value, which is accepted above; it must be refused, not
  // wrapped to 0.
  EXPECT_FALSE(ParseDecimal<uint32_t>("4294967296"));
  EXPECT_FALSE(ParseDecimal<uint32_t>("1.5"));
}

// The browser build reads floating-point numbers through strtod: it must take and refuse
// the same texts as from_chars.
TEST(ParseFloatingDecimal, ReadsWhatFromCharsReads) {
  for (const char* text :
       {"-2.5", "1e3", "1E+3", "2.5e-3",   ".5",    "5.",     "-0",   "0.1",  "007",   "",    " 1",
        "1 ",   "+1",  "-",    ".",        "-.e1",  "1e",     "1e+",  "0x10", "0x1p3", "1,5", "1..2",
        "nan",  "inf", "-inf", "infinity", "1e999", "1e-999", "1e39", "abc",  "1f"}) {
    // Both readers have to give the same value or both refuse, so a text that just one of them
    // takes fails here.
    EXPECT_EQ(ParseFloatingDecimal<double>(text), ParseDecimal<double>(text)) << "'" << text << "'";
    EXPECT_EQ(ParseFloatingDecimal<float>(text), ParseDecimal<float>(text)) << "'" << text << "'";
  }
}

TEST(SplitText, KeepsEveryPieceOrOnlyTheWords) {
  using Pieces = std::vector<std::string_view>;
  struct Case {
    // Each character of `separators` cuts on its own: " \t" splits at a space or at a tab.
    std::string_view text, separators;
    EmptyPieces empty;
    Pieces pieces;
  };
  // With Keep, n separators give n + 1 pieces: three commas give four, and an empty text gives one
  // empty piece. With Skip, runs of separators and those at the ends leave nothing behind.
  const Case cases[] = {
      {"a, b,,c", ",", EmptyPieces::Keep, {"a", " b", "", "c"}},
      {"", ",", EmptyPieces::Keep, {""}},
      {"a,", ",", EmptyPieces::Keep, {"a", ""}},
      {"  0.5\tdown  1 2 ", " \t", EmptyPieces::Skip, {"0.5", "down", "1", "2"}},
      {"   ", " ", EmptyPieces::Skip, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitText(c.text, c.separators, c.empty), c.pieces) << c.text;
}

TEST(ReadFile, GivesTheBytesOrTheSystemsReason) {
  test_support::TempFolder folder;
  // The length is given because the text holds a zero byte, where a plain C string would end after
  // 6 of its 10 bytes.
  const std::string bytes("line\r\n\0end", 10);
  EXPECT_EQ(*ReadFile(folder.Write("a.bin", bytes)), bytes);

  const auto missing = ReadFile(folder.path() / "missing.txt");
  EXPECT_FALSE(missing);
  EXPECT_EQ(missing.reason(), "No such file or directory");
  const auto directory = ReadFile(folder.path());
  EXPECT_FALSE(directory);
  EXPECT_EQ(directory.reason(), "Is a directory");
}

}  // namespace
}  // namespace engine
