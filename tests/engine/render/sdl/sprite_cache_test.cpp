#include "engine/render/sdl/sprite_cache.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/read_file.h"
#include "engine/render/sprite_file_size.h"
#include "engine/render/sprite_sizes.h"
#include "render_fixture.h"
#include "tests/support/log_capture.h"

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

// A sprite file costs what it declares: each of these is refused with its file and why
// before anything rasterises it, at once and without memory to speak of, and never drawn.
TEST_F(SpriteCacheTest, RefusesASpriteThatWouldCostMoreThanAnyMayBeforeDrawingIt) {
  const auto repeated = [](std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
  };
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
  const std::pair<std::string, std::string> cases[] = {
      {svg + R"(width="16000" height="16000"><rect width="16000" height="16000"/></svg>)",
       "it declares 16000 x 16000 pixels: at most 4096 a side and 4194304 in all"},
      {svg + R"(width="23170" height="23170"/>)", "it declares 23170 x 23170 pixels"},
      {svg + R"(width="4096" height="4096"/>)", "it declares 4096 x 4096 pixels"},
      {svg + R"(width="200in" height="1in"/>)", "it declares 19200 x 96 pixels"},
      {svg + R"(viewBox="0 0 9000 10"/>)", "it declares 9000 x 10 pixels"},
      {svg + R"(width="50%" height="10"/>)", "it declares no size in pixels"},
      {svg + "/>", "it declares no size in pixels"},
      {svg + R"(width="-5" height="10"/>)", "it declares a size of -5 x 10 pixels"},
      {svg + R"(width="10" height="10"><path d="M0 0)" + repeated(" L1 1", 300'000) + R"("/></svg>)",
       "it is larger than 1048576 bytes"},
      {svg + R"(width="10" height="10"><path d="M0 0)" + repeated(" L1 1", 15'000) + R"("/></svg>)",
       "it has more than 20000 numbers of path data"},
      {svg + R"(width="10" height="10">)" + repeated("<rect width='1' height='1'/>", 6000) + "</svg>",
       "it has more than 5000 elements"},
      {"\x01\x02garbage<<<>>>\xff", "it is not an SVG"},
  };
  SpriteCache cache(renderer, spriteFolder);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& [text, reason] = cases[i];
    SCOPED_TRACE(reason);
    const std::string name = "hostile_" + std::to_string(i);
    WriteSprite(name, text);
    test_support::LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(cache.NaturalSize(name), std::nullopt);
    EXPECT_EQ(cache.Texture(name, {4096, 4096}).texture, nullptr);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(log.lines.size(), 1u) << "one line, the first time only";
    EXPECT_NE(log.lines[0].find("sprite '" + name + "': cannot use " +
                                (spriteFolder / (name + ".svg")).string() + ": " + reason),
              std::string::npos)
        << log.lines[0];
  }
  // A picture made elsewhere is read the same way: a small file may declare any size.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
  std::ofstream(spriteFolder / "huge.png", std::ios::binary) << png;
  test_support::LogCapture log;
  EXPECT_EQ(cache.NaturalSize("huge.png"), std::nullopt);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("it declares 20000 x 20000 pixels"), std::string::npos) << log.lines[0];
}

// The size a sprite declares is the size its rasteriser gives it when drawn at its own
// size, for every sprite the game ships and for the units and boxes SVG allows.
TEST_F(SpriteCacheTest, ADeclaredSizeIsTheSizeTheSpriteIsDrawnAt) {
  const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" )";
  const std::pair<std::string, Vec2> declared[] = {
      {svg + R"(width="1in" height="72pt"/>)", {96, 96}},
      {svg + R"(width = '30' height="20.5px"/>)", {30, 21}},
      {svg + R"(viewBox="0,0,64,32"/>)", {64, 32}},
      {svg + R"(width="12" viewBox="0 0 64 32"/>)", {12, 32}},
      {R"(<?xml version="1.0"?><!-- <svg width="1" height="1"> --><svg version="1.1" width="8" height="9" )"
       R"(stroke-width="3" xmlns="http://www.w3.org/2000/svg"/>)",
       {8, 9}},
  };
  for (const auto& [text, size] : declared) {
    SCOPED_TRACE(text);
    const Result<Vec2> read = SvgDeclaredSize(text);
    ASSERT_TRUE(read) << read.reason();
    EXPECT_EQ(*read, size);
  }
  for (const auto& entry :
       std::filesystem::directory_iterator(std::filesystem::path(INKWALL_SOURCE_DIR) / "content/sprites")) {
    if (entry.path().extension() != ".svg") continue;
    SCOPED_TRACE(entry.path().string());
    const std::string text = *ReadFile(entry.path());
    const Result<Vec2> read = SvgDeclaredSize(text);
    ASSERT_TRUE(read) << read.reason();
    SDL_RWops* source = SDL_RWFromConstMem(text.data(), static_cast<int>(text.size()));
    SDL_Surface* drawn = IMG_LoadSVG_RW(source);
    SDL_RWclose(source);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(*read, Vec2(static_cast<float>(drawn->w), static_cast<float>(drawn->h)));
    SDL_FreeSurface(drawn);
  }
}

}  // namespace
}  // namespace engine
