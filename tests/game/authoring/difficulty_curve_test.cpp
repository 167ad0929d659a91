// The difficulty curve over a made-up list: one that rises band by band with an easier level
// every few passes; a flat list, one that sags in the middle, and one that only climbs fail,
// each with its reason; a short list is not judged.
#include "game/authoring/difficulty_curve.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace inkwall {
namespace {

using ::testing::HasSubstr;

// A level whose only lever is its ink: less ink, harder (0.3 of difficulty a unit below 12).
LevelLayout WithInk(float ink) {
  LevelLayout layout;
  layout.ink = ink;
  layout.hives = 1;
  layout.beesPerHive = 8;
  layout.dogs = 1;
  return layout;
}

struct Curve {
  const char* name;
  // Ink of level i of 60.
  std::function<float(int)> ink;
  const char* fault;  // nullptr: passes
};

// A saw: four levels harder each, then a drop of one step, all a little harder over the list.
float Saw(int i) { return 12 - 0.1f * i - 3.0f * (i % 5) + 3.0f; }

const Curve kCurves[] = {
    {"RisesAndBreathes", Saw, nullptr},
    {"Flat", [](int i) { return 10.f + 3.0f * (i % 3 == 0); }, "are not 1.5 harder than the first"},
    {"SagsInTheMiddle", [](int i) { return Saw(i) + (i >= 24 && i < 36 ? 6.f : 0.f); },
     "are easier than levels"},
    {"OnlyClimbs", [](int i) { return 12 - 0.12f * i; }, "give no easier level to breathe"},
};

void PrintTo(const Curve& curve, std::ostream* os) { *os << curve.name; }

class DifficultyCurve : public testing::TestWithParam<Curve> {};

TEST_P(DifficultyCurve, IsJudged) {
  std::vector<LevelLayout> layouts;
  for (int i = 0; i < 60; ++i) layouts.push_back(WithInk(GetParam().ink(i)));
  const CurveVerdict verdict =
      JudgeCurve(layouts, std::vector<int>(layouts.size(), 3), std::vector<bool>(layouts.size(), true));
  EXPECT_TRUE(verdict.judged);
  EXPECT_EQ(verdict.bands.size(), 10u);
  if (!GetParam().fault) {
    EXPECT_TRUE(verdict.faults.empty()) << verdict.faults.front();
    return;
  }
  ASSERT_FALSE(verdict.faults.empty());
  EXPECT_THAT(verdict.faults.front(), HasSubstr(GetParam().fault));
}

INSTANTIATE_TEST_SUITE_P(Lists, DifficultyCurve, testing::ValuesIn(kCurves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DifficultyCurve, CountsWhatThePlayerMustThinkOfAndLeavesAShortListUnjudged) {
  LevelLayout level = WithInk(12);
  EXPECT_DOUBLE_EQ(Difficulty(level, 1, true) - Difficulty(level, 3, true), 3.0);
  EXPECT_DOUBLE_EQ(Difficulty(level, 3, false) - Difficulty(level, 3, true), 1.0) << "no generic stroke wins";
  // A dog with a spider over it, answered far from it: a mechanic and an answer away.
  LevelLayout spider = level;
  spider.objects = {{"Dog", {0, -3.95f}}, {"Spider", {0, 3}}};
  spider.hint = {{2.5f, 0}, {3.5f, 0}};
  EXPECT_NEAR(Difficulty(spider, 3, true) - Difficulty(level, 3, true), 0.9 + 0.2 + 0.6, 1e-9);
  const CurveVerdict verdict = JudgeCurve({level, level}, {3, 3}, {true, true});
  EXPECT_FALSE(verdict.judged);
  EXPECT_TRUE(verdict.faults.empty());
}

}  // namespace
}  // namespace inkwall
