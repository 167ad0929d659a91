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
      {{40, 20}, 1, 40},  {{43, 21}, 1, 40}, {{45, 20}, 2, 45},
      {{40, 20}, 2, 40},  {{80, 40}, 3, 80}, {{-80, 40}, 3, 80},
      {{0, 0}, 4, 2},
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
  WriteSprite("dot", R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20"><circle cx="10" cy="10" r="10" fill="#fff"/></svg>)");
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

}  // namespace
}  // namespace engine
