// The generic strokes of a level, before any play: every family is drawn about each dog and
// about all of them, every stroke clears the dogs' bodies, and those that stand on the ground
// start and end on it.
#include "game/authoring/generic_strokes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace inkwall {
namespace {

using engine::Vec2;

float SegmentToPoint(Vec2 a, Vec2 b, Vec2 p) {
  const Vec2 ab = b - a;
  const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
  return glm::distance(a + ab * t, p);
}

LevelLayout TwoDogsAndAHive() {
  LevelLayout layout;
  layout.objects = {
      {"Ground", {0, -5}, {12, 1}}, {"Dog", {-1.5f, -3.95f}}, {"Dog", {1.5f, -3.95f}}, {"Hive", {3, 2}}};
  layout.ink = 20;
  return layout;
}

TEST(GenericStrokes, EveryFamilyAboutEachDogAndBothClearsTheDogs) {
  const std::vector<GenericStroke> strokes = GenericStrokes(TwoDogsAndAHive());
  std::set<std::string> families;
  for (const char* around : {"about dog 0", "about dog 1", "about every dog"}) {
    std::set<std::string> here;
    for (const GenericStroke& s : strokes)
      if (s.name.ends_with(around)) here.insert(s.family);
    EXPECT_EQ(here.size(), GenericFamilies().size()) << around;
    families.insert(here.begin(), here.end());
  }
  EXPECT_EQ(families, std::set<std::string>(GenericFamilies().begin(), GenericFamilies().end()));
  for (const GenericStroke& s : strokes) {
    ASSERT_GE(s.corners.size(), 2u) << s.name;
    for (size_t i = 1; i < s.corners.size(); ++i)
      for (const Vec2 dog : {Vec2{-1.5f, -3.95f}, Vec2{1.5f, -3.95f}})
        EXPECT_GT(SegmentToPoint(s.corners[i - 1], s.corners[i], dog), 0.6f) << s.name;
    const bool standing = s.family == "dome" || s.family == "roof" || s.family == "box" || s.family == "wall";
    if (standing) {
      EXPECT_NEAR(s.corners.front().y, -4.48f, 0.01f) << s.name;
    }
    if (standing && s.family != "wall") {
      EXPECT_NEAR(s.corners.back().y, -4.48f, 0.01f) << s.name;
    }
  }
}

TEST(GenericStrokes, AStrokeTheInkCutsIsAlsoDrawnFromItsOtherEnd) {
  LevelLayout layout = TwoDogsAndAHive();
  const size_t whole = GenericStrokes(layout).size();
  layout.ink = 3;
  const std::vector<GenericStroke> strokes = GenericStrokes(layout);
  size_t cut = 0;
  for (size_t i = 0; i < whole; ++i) cut += strokes[i].Length() > layout.ink ? 1 : 0;
  ASSERT_GT(cut, 0u);
  ASSERT_EQ(strokes.size(), whole + cut);
  for (size_t i = whole; i < strokes.size(); ++i) {
    EXPECT_TRUE(strokes[i].name.ends_with(" from its other end")) << strokes[i].name;
    EXPECT_GT(strokes[i].Length(), layout.ink) << strokes[i].name;
  }
}

TEST(GenericStrokes, ADogThatAPortalCarriesIsAlsoWhereItComesOut) {
  LevelLayout layout;
  layout.objects = {{"Dog", {2, 1}}, {"Portal", {2, -0.5f}}, {"PortalExit", {-3, -4.1f}}};
  const std::vector<Vec2> places = DogPlaces(layout);
  ASSERT_EQ(places.size(), 2u);
  EXPECT_FLOAT_EQ(places[1].x, -3);
  EXPECT_GT(places[1].y, -4.1f);
}

// A dog carried out of a portal's exit is in danger where it lands: on the ground below the
// exit, or on the top of a block under it (a turned block by the box around it); a block
// above the exit or beside it does not catch the dog.
TEST(GenericStrokes, ADogOutOfAPortalIsInDangerWhereItLands) {
  struct Case {
    const char* name;
    std::vector<PlacedObject> blocks;
    float landing;
  };
  const Case cases[] = {
      {"nothing under the exit", {}, -4.5f + 0.55f},
      {"a wall under the exit", {{"Wall", {2, -3.5f}, {1, 2}}}, -2.5f + 0.55f},
      {"a wall above the exit", {{"Wall", {2, 1}, {1, 1}}}, -4.5f + 0.55f},
      {"a wall beside the exit", {{"Wall", {3.5f, -3.5f}, {1, 2}}}, -4.5f + 0.55f},
      {"a turned wall under the exit", {{"Wall", {2, -3.5f}, {2, 1}, 90}}, -2.5f + 0.55f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LevelLayout layout;
    layout.objects = {{"Ground", {0, -5}, {12, 1}}, {"Dog", {-2, 2}}, {"PortalExit", {2, -1}}};
    layout.objects.insert(layout.objects.end(), c.blocks.begin(), c.blocks.end());
    const std::vector<Vec2> places = DogPlaces(layout);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_EQ(places[0], Vec2(-2, 2));
    EXPECT_NEAR(places[1].x, 2, 1e-5);
    EXPECT_NEAR(places[1].y, c.landing, 1e-5);
  }
}

}  // namespace
}  // namespace inkwall
