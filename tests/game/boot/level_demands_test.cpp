// A level that asks a hive for more bees than it has exit points is refused at load, with the
// file, the place that asks and the hive that falls short.
#include "game/level/level_demands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "game/boot/game_content.h"
#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The shipped content with level_000 changed, loaded: the error it was refused with, if any.
std::optional<std::string> LoadWithFirstLevel(int beesAHive, const nlohmann::json& hives) {
  test_support::TempFolder content;
  fs::copy(INKWALL_SOURCE_DIR "/content", content.path(), fs::copy_options::recursive);
  const fs::path file = content.path() / "levels" / "level_000.json";
  nlohmann::json level = nlohmann::json::parse(std::ifstream(file));
  level["components"][0]["fields"]["countOfBeePerBeehive"] = beesAHive;
  level["components"][0]["fields"]["beeSpawnLst"] = hives;
  std::ofstream(file) << level.dump(1);
  try {
    LoadGameContent(content.path());
  } catch (const engine::ContentError& e) {
    return e.what();
  }
  return std::nullopt;
}

TEST(LevelDemands, BeesPastAHivesExitPointsAreRefusedWithTheFileAndThePlace) {
  const auto nine = LoadWithFirstLevel(9, {"Hive0"});
  ASSERT_TRUE(nine) << "nine bees from a hive of eight exit points";
  EXPECT_THAT(*nine,
              HasSubstr("levels/level_000.json: /components/0/fields/countOfBeePerBeehive: 9 bees a hive, "
                        "but hive Hive0 (/children/4) has 8 exit points"));

  const auto twice = LoadWithFirstLevel(5, {"Hive0", "Hive0"});
  ASSERT_TRUE(twice) << "a hive listed twice sends its bees twice";
  EXPECT_THAT(*twice,
              HasSubstr("5 bees a hive, and hive Hive0 (/children/4) is listed 2 times: 10 bees from its "
                        "8 exit points"));

  EXPECT_EQ(LoadWithFirstLevel(8, {"Hive0"}), std::nullopt) << "eight bees, eight exit points";
  EXPECT_EQ(LoadWithFirstLevel(4, {"Hive0", "Hive0"}), std::nullopt);
}

}  // namespace
}  // namespace inkwall
