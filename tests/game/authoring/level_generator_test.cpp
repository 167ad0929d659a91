// The generator's plans as built levels, before any play: every plan of a round makes a
// level the content loader takes whole, and the same seed makes the same level.
#include "game/authoring/level_generator.h"

#include <gtest/gtest.h>

#include "engine/content/required_fields.h"
#include "engine/content/template_library.h"
#include "game/authoring/level_builder.h"
#include "game/authoring/level_layout.h"
#include "game/boot/game_content.h"

namespace inkwall {
namespace {

ContentJson Built(int index, uint32_t seed) {
  LevelBuilder builder("made_" + std::to_string(index), 8, 6);
  engine::Random random(seed);
  BuildPlan(PlanAt(index), random, builder);
  return builder.Build();
}

TEST(LevelGenerator, EveryPlanOfARoundBuildsALevelTheLoaderTakes) {
  const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  for (int index = 44; index < 44 + 32; ++index) {
    SCOPED_TRACE(index);
    engine::TemplateLibrary files(content->registry, content->library);
    const ContentJson level = Built(index, 7);
    ASSERT_NO_THROW(files.LoadText(level.dump(), "made.json")) << level.dump(1);
    const engine::Template& made = files.Get(level["name"].get<std::string>());
    EXPECT_NO_THROW(engine::CheckRequiredFields(made));
    const LevelLayout layout = ReadLayout(made);
    EXPECT_GE(layout.dogs, 1);
    EXPECT_EQ(layout.hives, PlanAt(index).hives);
    EXPECT_EQ(layout.hint.size(), 2u) << "a hint that goes nowhere until the solver gives it points";
  }
}

TEST(LevelGenerator, TheSameSeedBuildsTheSameLevel) {
  for (int index : {45, 60, 77}) {
    EXPECT_EQ(Built(index, 3), Built(index, 3)) << index;
    EXPECT_NE(Built(index, 3), Built(index, 4)) << index;
  }
}

}  // namespace
}  // namespace inkwall
