#include "engine/render/sdl/sprite_cache.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite_sizes.h"
#include "render_fixture.h"

namespace engine {
namespace {

// A software renderer on a small surface: enough to make textures.
class SpriteCacheTest : public RenderFixture {
 protected:
  SpriteCacheTest()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {
    WriteSprite("white", kWhiteSvg);
  }
  ~SpriteCacheTest() override { SDL_DestroyRenderer(renderer); }

  SurfacePtr surface;
  SDL_Renderer* renderer;
};

TEST_F(SpriteCacheTest, RasterisesAgainOnlyWhenTheSizeMovesByMoreThanATenth) {
  SpriteCache cache(renderer, spriteFolder);
  struct Step {
    Vec2 size;
    int rasterisations;  // in total, after this request
    int width;           // of the texture handed out
  };
  const Step steps[] = {
      {{40, 20}, 1, 40}, {{43, 21}, 1, 40},  {{45, 20}, 2, 45}, {{40, 20}, 2, 40},
      {{80, 40}, 3, 80}, {{-80, 40}, 3, 80}, {{0, 0}, 4, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.size.x << " x " << step.size.y);
    const SpriteTexture texture = cache.Texture("white", step.size);
    ASSERT_NE(texture.texture, nullptr);
    int width = 0;
    SDL_QueryTexture(texture.texture, nullptr, nullptr, &width, nullptr);
    EXPECT_EQ(width, step.width);
    EXPECT_EQ(texture.width, step.width);
    EXPECT_EQ(cache.rasterisations(), step.rasterisations);
  }
}

TEST_F(SpriteCacheTest, KeepsAFewSizesAndDropsTheOneUsedLongestAgo) {
  SpriteCache cache(renderer, spriteFolder);
  for (float width : {10.0f, 20.0f, 40.0f, 80.0f}) cache.Texture("white", {width, width});
  cache.Texture("white", {10, 10});
  cache.Texture("white", {160, 160});  // the fifth size: 20 goes, 10 was used again
  EXPECT_EQ(cache.rasterisations(), 5);
  cache.Texture("white", {10, 10});
  EXPECT_EQ(cache.rasterisations(), 5);
  cache.Texture("white", {20, 20});
  EXPECT_EQ(cache.rasterisations(), 6);
}

TEST_F(SpriteCacheTest, MarksATextureOpaqueOnlyWhenItCoversEveryPixel) {
  WriteSprite(
      "dot",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><circle cx="10" cy="10" r="10" fill="#fff"/></svg>)");
  SpriteCache cache(renderer, spriteFolder);
  EXPECT_TRUE(cache.Texture("white", {40, 20}).opaque);
  EXPECT_FALSE(cache.Texture("dot", {20, 20}).opaque);
}

TEST_F(SpriteCacheTest, SizeLookupAnswersNaturalSizesWhileTheCacheLives) {
  SpriteSizes::Clear();
  SpriteSizes::Register("white", {1, 1});
  {
    // Sizes need no renderer: headless runs install a cache without one.
    SpriteCache cache(nullptr, spriteFolder);
    cache.InstallSizeLookup();
    EXPECT_EQ(SpriteSizes::Of("white"), Vec2(40, 20));
    EXPECT_EQ(SpriteSizes::Of("absent"), SpriteSizes::Fallback());
    EXPECT_EQ(cache.Texture("white", {40, 20}).texture, nullptr);
  }
  EXPECT_EQ(SpriteSizes::Of("white"), Vec2(1, 1));
  SpriteSizes::Clear();
}

TEST_F(SpriteCacheTest, ACacheThatGoesLeavesTheLookupOfANewerOne) {
  SpriteSizes::Clear();
  auto older = std::make_unique<SpriteCache>(nullptr, spriteFolder);
  older->InstallSizeLookup();
  SpriteCache newer(nullptr, spriteFolder);
  newer.InstallSizeLookup();
  older.reset();
  EXPECT_EQ(SpriteSizes::Of("white"), Vec2(40, 20));
  SpriteSizes::Clear();
}

// Prepared sizes are made away from drawing: drawing them later rasterises nothing, and
// a prepared size stands in for smaller ones instead of being rasterised again.
TEST_F(SpriteCacheTest, PreparedSizesAreReadyWithoutRasterisingWhenDrawn) {
  SpriteCache cache(renderer, spriteFolder);
  cache.Prepare("white", {80, 40});
  cache.Prepare("white", {82, 41});  // within a tenth: the same size
  cache.Prepare("absent", {10, 10});
  EXPECT_FALSE(cache.ready());
  cache.FinishPreparing();
  EXPECT_TRUE(cache.ready());
  EXPECT_EQ(cache.prepared(), 1);
  const SpriteTexture texture = cache.Texture("white", {80, 40});
  EXPECT_EQ(texture.width, 80);
  EXPECT_EQ(cache.rasterisations(), 0);
  // Without live drawing a smaller size is still made as drawn, as pictures want.
  EXPECT_EQ(cache.Texture("white", {40, 20}).width, 40);
  EXPECT_EQ(cache.rasterisations(), 1);
}

// In a window a size met for the first time draws from the nearest one (a larger first)
// while a worker makes it; once made it is drawn as itself.
TEST_F(SpriteCacheTest, LiveDrawingStandsInTheNearestSizeWhileTheNewOneIsMade) {
  SpriteCache cache(renderer, spriteFolder);
  cache.SetLiveDrawing(true);
  EXPECT_EQ(cache.Texture("white", {40, 20}).width, 40) << "a sprite with no size yet is made at once";
  cache.Prepare("white", {120, 60});
  cache.FinishPreparing();
  struct Step {
    Vec2 asked;
    int drawnFrom;  // width of the texture handed out at once
  };
  for (const Step step : {Step{{80, 40}, 120}, Step{{200, 100}, 120}}) {
    SCOPED_TRACE(step.asked.x);
    const uint64_t changes = cache.textureChanges();
    EXPECT_EQ(cache.Texture("white", step.asked).width, step.drawnFrom);
    EXPECT_FALSE(cache.ready());
    cache.FinishPreparing();
    EXPECT_EQ(cache.Texture("white", step.asked).width, static_cast<int>(step.asked.x));
    EXPECT_GT(cache.textureChanges(), changes) << "the frame that shows it is drawn anew";
  }
  EXPECT_EQ(cache.rasterisations(), 1);
}

}  // namespace
}  // namespace engine
