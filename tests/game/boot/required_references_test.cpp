// The shipped content, each time with one reference that the game cannot do without taken
// out: the load refuses it, naming the file and the JSON path, before anything runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/content/content_error.h"
#include "game/boot/game_content.h"
#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// Each row of the table names one edit to a private copy of the content folder. The parameterised
// test makes that edit, loads the copy and looks for the row's text in the message of the
// ContentError thrown. The edit either erases the value from its parent or puts an empty array in
// its place. The closing test loads the unedited source folder, so a refusal in the table cases
// comes from the edit and not from content that already fails to load.
struct MissingReference {
  const char* what;
  const char* file;     // under content/
  const char* pointer;  // the value taken out, or emptied when `emptied` is set
  bool emptied;
  // Matched as a substring, so a row may give only the start of the message, as the first one does
  // when it stops after "set it in ".
  const char* error;
};

// The file edited and the file named in the error can differ. A field erased from
// prefabs/DrawingManager.json is expected at levels/level_000.json, /children/0, where the prefab
// is placed, while the emptied randomTarget is expected at its own path inside prefabs/Dog.json.
const MissingReference kMissing[] = {
    {"StrokeTemplateOfThePrefab", "prefabs/DrawingManager.json", "/components/0/fields/path", false,
     "levels/level_000.json: /children/0: DrawingManager needs \"path\": set it in "},
    {"PointerOfOneLevel", "levels/level_003.json", "/children/0/overrides/DrawingManager/mousePointer", false,
     "levels/level_003.json: /children/0: DrawingManager needs \"mousePointer\""},
    {"BeeOfTheHive", "prefabs/Hive.json", "/components/3/fields/bee", false,
     "levels/level_000.json: /children/4: BeeSpawnerController needs \"bee\""},
    {"LevelOfAHive", "levels/level_011.json", "/children/13/overrides/BeeSpawnerController/lvController",
     false, "levels/level_011.json: /children/13: BeeSpawnerController needs \"lvController\""},
    {"HiveMaskSprite", "prefabs/Hive.json", "/components/2/fields/sprite", false,
     "levels/level_000.json: /children/4: SpriteMask needs \"sprite\""},
    {"LooksOfTheDog", "prefabs/Dog.json", "/components/2/fields/skins", false,
     "levels/level_000.json: /children/3: Player needs \"skins\""},
    {"AttackPointsEmptied", "prefabs/Dog.json", "/components/2/fields/randomTarget", true,
     "prefabs/Dog.json: /components/2/fields/randomTarget: Player needs \"randomTarget\": it may not be "
     "empty"},
    {"DrawingPartOfALevel", "levels/level_007.json", "/components/0/fields/draw", false,
     "levels/level_007.json: /components/0: LevelController needs \"draw\""},
    {"HintPoints", "levels/level_002.json", "/children/7/components/1/fields/points", false,
     "levels/level_002.json: /children/7/components/1: HintStroke needs \"points\""},
    {"LevelRootOfTheGame", "screens/Game.json", "/children/5/components/0/fields/rootLevel", false,
     "screens/Game.json: /children/5/components/0: GameManager needs \"rootLevel\""},
};

class MissingReferenceTest : public ::testing::TestWithParam<MissingReference> {};

TEST_P(MissingReferenceTest, IsRefusedAtLoadWithItsFileAndJsonPath) {
  const MissingReference& c = GetParam();
  test_support::TempFolder content;
  // Each case gets a complete copy, so its edit touches neither the source tree nor the other
  // cases.
  fs::copy(INKWALL_SOURCE_DIR "/content", content.path(), fs::copy_options::recursive);
  const fs::path file = content.path() / c.file;
  nlohmann::json json = nlohmann::json::parse(std::ifstream(file));
  const nlohmann::json::json_pointer at(c.pointer);
  // A stale pointer has to stop the case here. For an emptied row, json[at] would create the value
  // that is not there and the edit would no longer be the one intended.
  ASSERT_TRUE(json.contains(at)) << c.file << " has nothing at " << c.pointer;
  // An erase has to go through the parent: for /components/0/fields/path the parent is
  // /components/0/fields and back() is "path".
  if (c.emptied)
    json[at] = nlohmann::json::array();
  else
    json[at.parent_pointer()].erase(at.back());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the load reads it.
  std::ofstream(file) << json.dump(1);

  // Stays empty when the load succeeds, which the assertion below reports as a failure. An
  // exception of another type is not caught here and fails the test too.
  std::optional<std::string> error;
  try {
    LoadGameContent(content.path());
  } catch (const engine::ContentError& e) {
    error = e.what();
  }
  ASSERT_TRUE(error) << "loaded without " << c.pointer;
  EXPECT_THAT(*error, HasSubstr(c.error));
}

INSTANTIATE_TEST_SUITE_P(ShippedContent, MissingReferenceTest, ::testing::ValuesIn(kMissing),
                         [](const auto& info) { return std::string(info.param.what); });

TEST(ShippedContent, LoadsWithEveryRequiredReference) {
  EXPECT_NO_THROW(LoadGameContent(INKWALL_SOURCE_DIR "/content"));
}

}  // namespace
}  // namespace inkwall
