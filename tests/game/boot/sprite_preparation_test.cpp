// What the window prepares is found in the game's own content without running any of it:
// the game screen's sprites at their drawn sizes, and each level's at the scale a level
// is played at, while the run's trace and log stay as they were.
#include "game/boot/sprite_preparation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sprite_sizes.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"
#include "tests/support/log_capture.h"

namespace inkwall {
namespace {

TEST(SpritePreparation, FindsTheScreensAndTheLevelsSpritesAndWakesNothing) {
  const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  engine::EngineOptions options;
  options.headless = true;
  GameSession session(*content, options, {.playerData = false});
  const int objects = static_cast<int>(session.run().scene().roots().size());

  test_support::LogCapture log;
  const auto uses = GameSpriteUses(*content, session.run().scene());
  EXPECT_THAT(log.lines, testing::IsEmpty()) << "no component of the surveyed templates ran";
  EXPECT_EQ(static_cast<int>(session.run().scene().roots().size()), objects);

  auto has = [&](const std::string& sprite, engine::Vec2 size) {
    return std::any_of(uses.begin(), uses.end(), [&](const engine::SpriteUse& use) {
      return use.sprite == sprite && std::abs(use.size.x - size.x) <= 1 && std::abs(use.size.y - size.y) <= 1;
    });
  };
  // The background fills the reference screen; a hive stands in a level at its scale.
  EXPECT_TRUE(has("background", {720, 1280}));
  const engine::Vec2 hive = engine::SpriteSizes::Of("hive");
  EXPECT_TRUE(has("hive", hive * GameManager::kLevelScale));
}

}  // namespace
}  // namespace inkwall
