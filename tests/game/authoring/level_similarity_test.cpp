// The near-copy measure as a player would judge it: pairs of levels the game once shipped that
// a player calls the same level (the dog or the hive moved, one more hive, a zone that only
// lengthens the answer) are near-copies; levels on other ideas are not; a level slid sideways
// or mirrored is the level it copies; and answers of the same shape are found.
#include "game/authoring/level_similarity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/content/template_library.h"
#include "game/boot/game_content.h"

namespace inkwall {
namespace {

const GameContent& Content() {
  static const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  return *content;
}

// The levels of near_copies/, each by the index it had in the list, loaded under a name of its
// own (as it was, it might be a shipped level's), and moved by (dx, dy) or mirrored.
ComparedLevel Old(int index, float dx = 0, float dy = 0, bool mirrored = false) {
  static engine::TemplateLibrary files(Content().registry, Content().library);
  static int loaded = 0;
  char file[64];
  std::snprintf(file, sizeof file, "near_copies/level_%03d.json", index);
  nlohmann::json level =
      nlohmann::json::parse(std::ifstream(std::string(INKWALL_SOURCE_DIR "/tests/game/authoring/") + file));
  level["name"] = "old_" + std::to_string(++loaded);
  for (auto& child : level["children"]) {
    if (child.contains("transform") && child["transform"].contains("position")) {
      auto& p = child["transform"]["position"];
      p[0] = (mirrored ? -p[0].get<float>() : p[0].get<float>()) + dx;
      p[1] = p[1].get<float>() + dy;
    }
    if (child["name"] == "Hint")
      for (auto& p : child["components"][1]["fields"]["points"]) {
        p[0] = (mirrored ? -p[0].get<float>() : p[0].get<float>()) + dx;
        p[1] = p[1].get<float>() + dy;
      }
  }
  files.LoadText(level.dump(), file);
  return ComparedLevel(ReadLayout(files.Get(level["name"].get<std::string>())));
}

TEST(LevelSimilarity, LevelsAPlayerCallsTheSameAreNearCopies) {
  for (const auto& [a, b] : {std::pair{44, 108},
                             {51, 83},
                             {169, 201},
                             {66, 162},
                             {63, 191},
                             {35, 36},
                             {2, 7},
                             {1, 44},
                             {67, 131},
                             {114, 233}}) {
    const ComparedLevel first = Old(a), second = Old(b);
    EXPECT_GE(Similarity(first, second), kNearCopy) << a << " and " << b;
    EXPECT_DOUBLE_EQ(Similarity(first, second), Similarity(second, first)) << a << " and " << b;
  }
}

TEST(LevelSimilarity, LevelsOnOtherIdeasAreNot) {
  // A lid on two posts, a dome in the open, a wall against a bomb, a dog under a long roof,
  // a portal.
  for (const auto& [a, b] : {std::pair{35, 44}, {44, 169}, {35, 169}, {66, 114}, {36, 51}}) {
    EXPECT_LT(Similarity(Old(a), Old(b)), kNearCopy) << a << " and " << b;
  }
}

TEST(LevelSimilarity, AShiftedOrMirroredCopyIsANearCopyAndTheClosestPairIsNamed) {
  const ComparedLevel original = Old(51);
  EXPECT_DOUBLE_EQ(Similarity(original, original), 1);
  for (const auto& [dx, dy, mirrored] : {std::tuple{1.3f, 0.f, false}, std::tuple{-0.7f, 1.1f, false},
                                         std::tuple{0.f, 0.f, true}, std::tuple{0.6f, -0.4f, true}}) {
    const ComparedLevel copy = Old(51, dx, dy, mirrored);
    EXPECT_GE(PlacementSimilarity(copy.layout, original.layout), kNearCopy)
        << dx << ", " << dy << (mirrored ? " mirrored" : "");
    EXPECT_NEAR(AnswerSimilarity(copy, original), 1, 1e-3)
        << dx << ", " << dy << (mirrored ? " mirrored" : "");
  }
  const std::vector<ComparedLevel> list{Old(35), Old(44), Old(169), Old(44, 2, 0)};
  const Nearest nearest = NearestLevels(list);
  EXPECT_EQ(nearest.closest.a, 1);
  EXPECT_EQ(nearest.closest.b, 3);
  EXPECT_EQ(nearest.ofLevel[3].b, 1);
}

TEST(LevelSimilarity, AnswersOfTheSameShapeAboutTheirDogsAreFound) {
  // The same dome over dogs far apart, a dome a little wider, a lid, a wall.
  const std::vector<ComparedLevel> list{Old(44), Old(108), Old(2),
                                        Old(35), Old(169), Old(44, -1.5f, 0, true)};
  EXPECT_EQ(SameAnswers(list, 0), (std::vector<int>{0, 1, 2, 5}));
  EXPECT_EQ(SameAnswers(list, 3), (std::vector<int>{3}));
  EXPECT_EQ(SameAnswers(list, 4), (std::vector<int>{4}));
}

}  // namespace
}  // namespace inkwall
