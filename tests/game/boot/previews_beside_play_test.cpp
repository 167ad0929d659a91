// Level previews drawn while a level is played leave that level as it is: they are built in
// scenes of their own, so the level plays, looks and ends the same with or without them.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/offscreen_renderer.h"
#include "game/boot/game_session.h"
#include "game/progress/level_previews.h"
#include "tests/support/temp_folder.h"

namespace inkwall {
namespace {

// Level 34 on screen: its stroke is removed four seconds after it is drawn.
constexpr int kLevel = 33;
constexpr double kPictureAt = 6;

struct Played {
  std::string picture;  // the PNG of the view at kPictureAt
  bool strokeLeft = false;
  int previewsDrawn = 0;
};

// Plays the level with its hint; with `previews`, the level select's previews of the first
// pages are drawn while the finger is still down.
Played Play(const GameContent& content, bool previews) {
  test_support::TempFolder data;
  engine::EngineOptions options;
  options.headless = true;
  options.dataDir = data.path().string();
  GameSession session(content, options, {.playerData = true});
  session.PlayLevel(kLevel);
  const double lift = session.DrawStroke(session.HintPoints());
  const engine::Time& time = session.run().scene().time;
  while (time.unscaledTime < lift - 0.1) session.loop().Frame();
  Played played;
  if (previews) {
    auto* made = session.run().scene().FindSystem<LevelPreviews>();
    for (int level = 0; level < 4; ++level) made->Picture(level);
    made->Picture(kLevel);
    for (int frame = 0; frame < 6; ++frame) made->MakeDue();
    played.previewsDrawn = made->drawnCount();
  }
  while (time.unscaledTime + 1e-6 < kPictureAt) session.loop().Frame();
  played.strokeLeft = session.run().scene().Find("Drawing0") != nullptr;
  engine::SceneRendererDef look;
  look.spriteFolder = content.folder / "sprites";
  played.picture =
      engine::OffscreenRenderer(engine::Screen::kReferenceWidth, engine::Screen::kReferenceHeight, look)
          .Draw(session.run().scene())
          .EncodePng();
  return played;
}

TEST(PreviewsBesidePlay, DrawingThemMidStrokeChangesNothingOfTheLevelInPlay) {
  engine::Log::SetStderr(false);
  const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  const Played alone = Play(*content, false);
  const Played withPreviews = Play(*content, true);
  engine::Log::SetStderr(true);
  EXPECT_FALSE(alone.strokeLeft) << "the stroke has gone after its time";
  EXPECT_EQ(withPreviews.previewsDrawn, 5);
  EXPECT_FALSE(withPreviews.strokeLeft) << "the previews' own drawing parts kept the stroke alive";
  EXPECT_TRUE(alone.picture == withPreviews.picture) << "the level looks different with previews drawn";
}

}  // namespace
}  // namespace inkwall
