// The generator's plans before any play: every plan builds a level the content loader takes
// whole, the same seed builds the same level, and the places of the list share the plans out:
// none more than a handful of times, and two or three mechanics in a third of the places from
// the sixtieth on.
#include "game/authoring/level_generator.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/content/required_fields.h"
#include "engine/content/template_library.h"
#include "game/authoring/level_builder.h"
#include "game/authoring/level_layout.h"
#include "game/boot/game_content.h"
#include "game/level/level_demands.h"

namespace inkwall {
namespace {

ContentJson Built(const LevelPlan& plan, uint32_t seed) {
  LevelBuilder builder("made", 8, 6);
  engine::Random random(seed);
  BuildPlan(plan, random, builder);
  return builder.Build();
}

TEST(LevelGenerator, EveryPlanBuildsALevelTheLoaderTakes) {
  const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  for (const TieredPlan& tiered : Plans())
    for (uint32_t seed : {7u, 8u}) {
      SCOPED_TRACE(tiered.plan.idea + ", seed " + std::to_string(seed));
      engine::TemplateLibrary files(content->registry, content->library);
      const ContentJson level = Built(tiered.plan, seed);
      ASSERT_NO_THROW(files.LoadText(level.dump(), "made.json")) << level.dump(1);
      const engine::Template& made = files.Get("made");
      EXPECT_NO_THROW(engine::CheckRequiredFields(made));
      EXPECT_TRUE(DemandFaults(made).empty());
      const LevelLayout layout = ReadLayout(made);
      EXPECT_GE(layout.dogs, 1);
      EXPECT_EQ(layout.hives, tiered.plan.hiveCount);
      EXPECT_EQ(layout.hint.size(), 2u) << "a hint that goes nowhere until the solver gives it points";
    }
}

TEST(LevelGenerator, TheSameSeedBuildsTheSameLevel) {
  for (int index : {45, 60, 77}) {
    EXPECT_EQ(Built(PlanAt(index), 3), Built(PlanAt(index), 3)) << index;
    EXPECT_NE(Built(PlanAt(index), 3), Built(PlanAt(index), 4)) << index;
  }
}

TEST(LevelGenerator, ThePlacesShareThePlansOut) {
  std::map<const LevelPlan*, int> uses;
  std::map<const LevelPlan*, int> tiers;
  for (const TieredPlan& tiered : Plans()) tiers[&tiered.plan] = tiered.tier;
  int combined = 0, late = 0;
  for (int index = kFirstPlanned; index <= kLastPlanned; ++index) {
    const LevelPlan& plan = PlanAt(index);
    ++uses[&plan];
    if (index < 60) continue;
    ++late;
    combined += tiers.at(&plan) == 3 ? 1 : 0;
  }
  for (const auto& [plan, n] : uses) EXPECT_LE(n, kUsesAPlan) << plan->idea;
  EXPECT_GE(uses.size() * kUsesAPlan, static_cast<size_t>(kLastPlanned - kFirstPlanned + 1));
  EXPECT_GE(3 * combined, late) << "two or three mechanics in a third of the places from the sixtieth on";
}

}  // namespace
}  // namespace inkwall
