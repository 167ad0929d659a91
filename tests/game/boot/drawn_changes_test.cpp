// The game's own screens drawn as a window draws them, only where a frame changed, are the
// frames drawn whole: home with its animations, the fade into level 1, the level played
// with its hint (bees out of their hive, the stroke falling, the countdown), the win and the
// result card popping in.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/ui/ui_input.h"
#include "game/boot/game_session.h"

namespace inkwall {
namespace {

constexpr int kWidth = 360, kHeight = 640;

struct Output {
  Output()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
  ~Output() { SDL_DestroyRenderer(renderer); }
  engine::SurfacePtr surface;
  SDL_Renderer* renderer;
};

int RowsThatDiffer(const SDL_Surface& a, const SDL_Surface& b) {
  int rows = 0;
  for (int y = 0; y < a.h; ++y)
    rows += std::memcmp(static_cast<const Uint8*>(a.pixels) + y * a.pitch,
                        static_cast<const Uint8*>(b.pixels) + y * b.pitch, static_cast<size_t>(a.w) * 4) != 0;
  return rows;
}

TEST(DrawnChanges, TheGamesScreensDrawnWhereTheyChangedAreTheFramesDrawnWhole) {
  engine::Log::SetStderr(false);
  const auto content = LoadGameContent(INKWALL_SOURCE_DIR "/content");
  engine::EngineOptions options;
  options.headless = true;
  GameSession session(*content, options, {.playerData = false});
  engine::Scene& scene = session.run().scene();
  engine::SceneRendererDef look;
  look.spriteFolder = content->folder / "sprites";
  Output window, whole;
  engine::SceneRenderer changing(window.renderer, look), drawing(whole.renderer, look);

  // Both draw every frame, so that both have made the same textures when they compare.
  int compared = 0, unlike = 0;
  const auto playUntil = [&](double seconds) {
    while (scene.time.unscaledTime + 1e-6 < seconds) {
      session.loop().Frame();
      changing.DrawChanges(scene);
      drawing.Draw(scene);
      ++compared;
      if (RowsThatDiffer(*window.surface, *whole.surface) > 0 && unlike++ == 0)
        ADD_FAILURE() << "rows unlike the frame drawn whole at " << scene.time.unscaledTime << " s";
    }
  };
  playUntil(1.5);
  ASSERT_EQ(session.run().ui().ClickNamed("PlayButton"), engine::UIInput::TapOutcome::Clicked);
  playUntil(2.5);
  ASSERT_EQ(session.stage(), GameStage::playing);
  const double lift = session.DrawStroke(session.HintPoints());
  playUntil(lift + 12.5);
  EXPECT_EQ(session.stage(), GameStage::win);
  EXPECT_EQ(unlike, 0) << "of " << compared << " frames";
}

}  // namespace
}  // namespace inkwall
