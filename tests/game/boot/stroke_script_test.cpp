// The --stroke option's text: the points it reads, the ones it refuses with the point at
// fault, and the input that draws a stroke a point a frame.
#include "game/boot/stroke_script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/option_error.h"
#include "tests/support/vec_near.h"

namespace inkwall {
namespace {

using engine::Vec2;

// One accepted text and the points it must give, in the order they are written.
struct StrokeCase {
  const char* name;
  const char* text;
  std::vector<Vec2> points;
  friend void PrintTo(const StrokeCase& c, std::ostream* out) { *out << c.name; }
};

class StrokeReads : public testing::TestWithParam<StrokeCase> {};

TEST_P(StrokeReads, EveryPointInOrder) {
  const std::vector<Vec2> points = ParseStroke(GetParam().text);
  // The sizes are compared first and stop the test when they differ, since the loop uses one index
  // for both lists.
  ASSERT_EQ(points.size(), GetParam().points.size());
  for (size_t i = 0; i < points.size(); ++i)
    EXPECT_TRUE(test_support::Near(points[i], GetParam().points[i])) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Valid, StrokeReads,
    testing::Values(StrokeCase{"OnePoint", "1,2", {{1, 2}}},
                    StrokeCase{"NegativeAndFractions", "-0.5,3.25", {{-0.5f, 3.25f}}},
                    StrokeCase{"Exponents", "1e1,-2E-1", {{10, -0.2f}}},
                    StrokeCase{"AnyRunOfSpaces", "  0,0   1,1 2,-1  ", {{0, 0}, {1, 1}, {2, -1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A text that must be refused, with the complete message expected for it.
struct RefusedCase {
  const char* name;
  const char* text;
  const char* message;
  friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

class StrokeRefuses : public testing::TestWithParam<RefusedCase> {};

// A refused text must throw OptionError. Any other exception passes the catch below and is
// reported by GoogleTest as a failure.
TEST_P(StrokeRefuses, NamingThePointAtFault) {
  try {
    ParseStroke(GetParam().text);
    // Reached only when the parser returns normally, so a text wrongly accepted cannot pass
    // unnoticed.
    FAIL() << "accepted '" << GetParam().text << "'";
  } catch (const engine::OptionError& error) {
    // The whole message is compared, not a part of it, so the point's number and the quoted text
    // are both held fixed.
    EXPECT_STREQ(error.what(), GetParam().message);
  }
}

// Points are numbered from 1 and split at spaces, so "1 2" fails on its first point '1' and "0,0
// 1,1 1;2" on its third. The numbers must also be finite as floats: nan and -inf are refused, and
// so is 1e39, which is above the largest float of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Invalid, StrokeRefuses,
    testing::Values(RefusedCase{"Empty", "", "--stroke: the stroke has no points"},
                    RefusedCase{"Blank", "   ", "--stroke: the stroke has no points"},
                    RefusedCase{"NoComma", "1", "--stroke: point 1 '1' is not x,y"},
                    RefusedCase{"SpaceForAComma", "1 2", "--stroke: point 1 '1' is not x,y"},
                    RefusedCase{"NoY", "1,", "--stroke: point 1 '1,' is not x,y"},
                    RefusedCase{"NoX", ",2", "--stroke: point 1 ',2' is not x,y"},
                    RefusedCase{"Words", "a,b", "--stroke: point 1 'a,b' is not x,y"},
                    RefusedCase{"TrailingLetters", "1,2x", "--stroke: point 1 '1,2x' is not x,y"},
                    RefusedCase{"ThreeNumbers", "1,2,3", "--stroke: point 1 '1,2,3' is not x,y"},
                    RefusedCase{"NotANumber", "nan,0", "--stroke: point 1 'nan,0' is not x,y"},
                    RefusedCase{"Infinite", "0,-inf", "--stroke: point 1 '0,-inf' is not x,y"},
                    RefusedCase{"BeyondAFloat", "1e39,0", "--stroke: point 1 '1e39,0' is not x,y"},
                    RefusedCase{"LaterPoint", "0,0 1,1 1;2", "--stroke: point 3 '1;2' is not x,y"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StrokeEvents, PressMoveAFrameApartThenRelease) {
  constexpr double kFrame = 1.0 / 60.0;
  // Three points make four events: a press on the first, a move to each of the other two, and a
  // release one frame after the last move. From 0.2 the times are about 0.2, 0.217, 0.233 and
  // 0.25.
  const std::vector<engine::InputEvent> events = StrokeEvents({{0, 0}, {1, 0}, {1, 1}}, 0.2);
  // The tables below have fixed lengths, so a longer event list must stop the test before the loop
  // reads past their ends.
  ASSERT_EQ(events.size(), 4u);
  const engine::InputEventKind kinds[] = {engine::InputEventKind::Down, engine::InputEventKind::Move,
                                          engine::InputEventKind::Move, engine::InputEventKind::Up};
  const Vec2 positions[] = {{0, 0}, {1, 0}, {1, 1}};
  for (size_t i = 0; i < events.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(events[i].kind, kinds[i]);
    EXPECT_NEAR(events[i].time, 0.2 + i * kFrame, 1e-12);
    // The release has no entry in the three positions, so only its kind and time are checked.
    if (i < 3) {
      EXPECT_TRUE(test_support::Near(events[i].position, positions[i]));
    }
  }
}

}  // namespace
}  // namespace inkwall
