// Labels are set in the font once for each size they rest at: a size that passes is the same
// text set a little larger, shrunk, and a label that grows is set at each size it reaches.
#include "engine/render/sdl/text_cache.h"

#include <gtest/gtest.h>

#include "render_fixture.h"

namespace engine {
namespace {

TEST(TextCache, APassingSizeIsShrunkFromALargerLabelUntilItRestsThere) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  {
    TextCache texts(renderer, TextCache::kDefaultFont);
    const SDL_Color ink{40, 40, 60, 255};
    const TextCache::Label large = texts.Get("PLAY", 40, ink, LineAlignment::Center);
    ASSERT_NE(large.texture, nullptr);
    EXPECT_EQ(texts.sets(), 1);
    texts.EndFrame();
    const TextCache::Label passing = texts.Get("PLAY", 36, ink, LineAlignment::Center);
    EXPECT_EQ(texts.sets(), 1) << "shrunk from the label of 40 pixels";
    EXPECT_NEAR(passing.width, large.width * 0.9, 1);
    EXPECT_NEAR(passing.height, large.height * 0.9, 1);
    texts.Get("PLAY", 20, ink, LineAlignment::Center);
    EXPECT_EQ(texts.sets(), 2) << "too much smaller to shrink: set";
    texts.Get("PLAY", 44, ink, LineAlignment::Center);
    EXPECT_EQ(texts.sets(), 3) << "larger than any: set";
    texts.EndFrame();
    for (int frame = 1; frame < TextCache::kSteadyFrames; ++frame) {
      texts.Get("PLAY", 40, ink, LineAlignment::Center);
      texts.Get("PLAY", 36, ink, LineAlignment::Center);
      texts.EndFrame();
    }
    EXPECT_EQ(texts.sets(), 3) << "40 was set; 36 was shrunk until now";
    texts.Get("PLAY", 36, ink, LineAlignment::Center);
    EXPECT_EQ(texts.sets(), 4) << "at rest at 36: set";
  }
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace engine
