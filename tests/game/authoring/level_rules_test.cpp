// What a level must keep beside its plays: the bands of the screen and the view, a bee count,
// the hint wired to the level's own "Hint" child, and mechanics the list knows.
#include "game/authoring/level_rules.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/content/template_library.h"
#include "game/authoring/hint_wiring.h"
#include "game/authoring/level_mechanics.h"
#include "game/boot/game_content.h"

namespace inkwall {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The counts are set by hand, apart from the objects, so a test can change one without the other.
// The ground's top is at -5 + 0.5 = -4.5, so a dog at y -3.95 has its centre 0.55 above it.
LevelLayout OneDog(engine::Vec2 dog, engine::Vec2 hive) {
  LevelLayout layout;
  layout.hives = layout.dogs = 1;
  layout.beesPerHive = 8;
  layout.objects = {{"Ground", {0, -5}, {12, 1}, 0}, {"Dog", dog}, {"Hive", hive}};
  return layout;
}

TEST(LevelRules, KeepTheBandsAndTheViewClearAndTheBeesFew) {
  EXPECT_TRUE(LayoutFaults(OneDog({0, -3.95f}, {0, 5})).empty());
  // Each case moves one thing from the faultless layout above, and ElementsAre allows exactly one
  // fault, so a second rule firing on the same move fails the test too.
  EXPECT_THAT(LayoutFaults(OneDog({0, -3.95f}, {0, 5.6f})),
              ElementsAre(HasSubstr("Hive at (0.00, 5.60) is under the top band")));
  EXPECT_THAT(LayoutFaults(OneDog({0, -8}, {0, 5})),
              ElementsAre(HasSubstr("Dog at (0.00, -8.00) is under the banner strip")));
  EXPECT_THAT(LayoutFaults(OneDog({6, -3.95f}, {0, 5})), ElementsAre(HasSubstr("is out of the view")));
  LevelLayout swarm = OneDog({0, -3.95f}, {0, 5});
  // The bees are reckoned from the counts, as the objects still hold one hive: 5 * 12 = 60, and 60
  // itself is already too many.
  swarm.hives = 5;
  swarm.beesPerHive = 12;
  EXPECT_THAT(LayoutFaults(swarm), ElementsAre("60 bees (fewer than 60)"));
}

TEST(LevelRules, MechanicsAreOwedTheirShareAndNewPrefabsAreNamed) {
  // One level in thirty: 300 / 30 = 10. A list of 12 comes to 0.4 but still owes one.
  EXPECT_EQ(LevelsOwedAMechanic(300), 10);
  EXPECT_EQ(LevelsOwedAMechanic(12), 1);
  EXPECT_EQ(LevelsOwedAMechanic(150), 5);
  LevelLayout level = OneDog({0, -3.95f}, {0, 5});
  level.objects.push_back({"Trampoline", {2, -4}});
  // A name in parentheses is not reported as an unknown kind.
  level.objects.push_back({"(SpriteRenderer)", {0, 0}});
  EXPECT_THAT(UnknownKinds(level), ElementsAre("Trampoline"));
  // Only the count changes, and that is enough for "two dogs"; the unknown Trampoline adds no
  // mechanic.
  level.dogs = 2;
  EXPECT_THAT(MechanicsOf(level), ElementsAre("two dogs"));
}

TEST(LevelRules, TheHintMustBeTheLevelsOwnHintChild) {
  const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  EXPECT_EQ(HintWiringFault(content->library.Get("level_003")), std::nullopt);
  auto level = nlohmann::json::parse(std::ifstream(INKWALL_SOURCE_DIR "/content/levels/level_003.json"));
  // A name of its own, so that Get below finds the changed copy and not the shipped level_003.
  level["name"] = "rewired";
  level["components"][0]["fields"]["hint"] = "Dog0";
  engine::TemplateLibrary files(content->registry, content->library);
  files.LoadText(level.dump(), "rewired.json");
  EXPECT_EQ(HintWiringFault(files.Get("rewired")), "its hint is \"Dog0\", not its child \"Hint\"");
}

}  // namespace
}  // namespace inkwall
