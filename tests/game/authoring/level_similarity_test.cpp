// The near-copy measure on shipped levels: a level slid sideways, or mirrored, is the level it
// copies; levels built on another idea are not; the closest pair of a list is found.
#include "game/authoring/level_similarity.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/template_library.h"
#include "game/boot/game_content.h"

namespace inkwall {
namespace {

const GameContent& Content() {
  static const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  return *content;
}

nlohmann::json LevelJson(const char* file) {
  return nlohmann::json::parse(std::ifstream(std::string(INKWALL_SOURCE_DIR "/content/levels/") + file));
}

// The level with every object moved by (dx, dy), or mirrored about the middle.
LevelLayout Changed(const char* file, float dx, float dy, bool mirrored) {
  nlohmann::json level = LevelJson(file);
  static int made = 0;
  level["name"] = "changed_" + std::to_string(++made);
  for (auto& child : level["children"]) {
    if (!child.contains("transform") || !child["transform"].contains("position")) continue;
    auto& position = child["transform"]["position"];
    position[0] = (mirrored ? -position[0].get<float>() : position[0].get<float>()) + dx;
    position[1] = position[1].get<float>() + dy;
  }
  static engine::TemplateLibrary files(Content().registry, Content().library);
  files.LoadText(level.dump(), "changed/" + level["name"].get<std::string>());
  return ReadLayout(files.Get(level["name"].get<std::string>()));
}

LevelLayout Shipped(const char* name) { return ReadLayout(Content().library.Get(name)); }

TEST(LevelSimilarity, AShiftedOrMirroredCopyIsANearCopy) {
  const LevelLayout original = Shipped("level_004");
  EXPECT_DOUBLE_EQ(Similarity(original, original), 1);
  for (const auto& [dx, dy, mirrored] : {std::tuple{1.3f, 0.f, false}, std::tuple{-0.7f, 1.1f, false},
                                         std::tuple{0.f, 0.f, true}, std::tuple{0.6f, -0.4f, true}}) {
    const LevelLayout copy = Changed("level_004.json", dx, dy, mirrored);
    EXPECT_GE(Similarity(copy, original), kNearCopy) << dx << ", " << dy << (mirrored ? " mirrored" : "");
    EXPECT_GE(Similarity(original, copy), kNearCopy) << dx << ", " << dy << (mirrored ? " mirrored" : "");
  }
}

TEST(LevelSimilarity, LevelsOnOtherIdeasAreNotAndTheClosestPairIsNamed) {
  // One dog in the open; a dog in a pit; two dogs under three hives.
  const std::vector<LevelLayout> list{Shipped("level_000"), Shipped("level_005"), Shipped("level_011"),
                                      Changed("level_005.json", 2, 0, false)};
  EXPECT_LT(Similarity(list[0], list[1]), kNearCopy);
  EXPECT_LT(Similarity(list[1], list[2]), kNearCopy);
  const Nearest nearest = NearestLevels(list);
  EXPECT_EQ(nearest.closest.a, 1);
  EXPECT_EQ(nearest.closest.b, 3);
  EXPECT_EQ(nearest.ofLevel[3].b, 1);
  EXPECT_GE(nearest.closest.similarity, kNearCopy);
}

}  // namespace
}  // namespace inkwall
