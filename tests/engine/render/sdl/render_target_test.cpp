/*
 * Draws small scenes at sizes other than the reference one and checks the pixels, the PNG made
 * from them and the errors thrown. The tests draw the fixture's scene through Render,
 * RenderToSurface or an OffscreenRenderer and compare single pixels with SameColor. Render
 * replaces the shared `frame`, so a probe through At reads the latest drawing.
 */
#include "engine/render/sdl/render_target.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/core/output_file_error.h"
#include "engine/render/sdl/offscreen_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"

namespace engine {
namespace {

class RenderTarget : public RenderFixture {};

TEST_F(RenderTarget, OtherShapesAreLetterboxedAndScaled) {
  WriteSprite("white", kWhiteSvg);
  auto& sprite = scene.CreateObject("Sprite").AddComponent<SpriteRenderer>();
  sprite.sprite = "white";
  // Six units down is 6 × 80 = 480 pixels below the middle row, hence 640 + 480 at full scale and
  // 320 + 240 at half.
  sprite.transform().SetPosition({0, -6});
  Object& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>().sizeDelta = {720, 1280};
  canvas.AddComponent<Canvas>();
  Object& panel = scene.CreateObject("Panel", &canvas.transform());
  auto& rect = panel.AddComponent<RectTransform>();
  rect.sizeDelta = {200, 100};
  // Up 300 from the middle puts the panel's centre at row 640 - 300 = 340. It reaches 100 pixels
  // to each side, so 95 is inside and 105 outside; at half scale the edge is at 50, between 45 and
  // 55.
  rect.anchoredPosition = {0, 300};
  panel.AddComponent<Image>().color = {1, 0, 0, 1};

  // Twice as wide as the picture: bars left and right, the picture at 360..1080 across.
  Render(1440, 1280);
  Save("letterbox");
  EXPECT_TRUE(SameColor(At(100, 640), {0, 0, 0, 255}));
  EXPECT_TRUE(SameColor(At(1300, 640), {0, 0, 0, 255}));
  EXPECT_TRUE(SameColor(At(720, 340), {255, 0, 0, 255}));
  EXPECT_TRUE(SameColor(At(720 + 95, 340), {255, 0, 0, 255}));
  EXPECT_TRUE(SameColor(At(720 + 105, 340), kBackground));
  EXPECT_TRUE(SameColor(At(720, 640 + 480), {255, 255, 255, 255}));

  // Half the reference size: everything at half its pixels.
  Render(360, 640);
  EXPECT_TRUE(SameColor(At(180 + 45, 170), {255, 0, 0, 255}));
  EXPECT_TRUE(SameColor(At(180 + 55, 170), kBackground));
  // The sprite is 40 pixels wide at the reference size and 20 here, so its edge lies 10 from the
  // centre, between these two probes.
  EXPECT_TRUE(SameColor(At(180 + 8, 320 + 240), {255, 255, 255, 255}));
  EXPECT_TRUE(SameColor(At(180 + 12, 320 + 240), kBackground));
}

TEST_F(RenderTarget, SavedPngReadsBackAsTheFrame) {
  Render(90, 160);
  const std::string path = (spriteFolder / "frame.png").string();
  SavePng(frame.get(), path);
  SurfacePtr read(IMG_Load(path.c_str()));
  ASSERT_NE(read, nullptr) << IMG_GetError();
  EXPECT_EQ(read->w, 90);
  EXPECT_EQ(read->h, 160);
  // The file's pixels take the place of the rendered frame, so the At below reads what was saved
  // and not what was drawn.
  frame.reset(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  EXPECT_TRUE(SameColor(At(45, 80), kBackground));
}

TEST_F(RenderTarget, ErrorsNameThePathOrTheSize) {
  Render(90, 160);
  const std::string path = (spriteFolder / "no-such-folder" / "shot.png").string();
  try {
    SavePng(frame.get(), path);
    ADD_FAILURE() << "saved into a folder that does not exist";
  } catch (const OutputFileError& error) {
    EXPECT_EQ(error.where().source, path);
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
  EXPECT_THROW(RenderToSurface(scene, 0, 100, def), RenderError);
}

// One offscreen renderer draws scene after scene; each picture keeps the frame it was drawn
// with, reads as the surface would, and encodes to a PNG of its size.
TEST_F(RenderTarget, AnOffscreenRendererHandsOutPicturesOfTheirOwn) {
  WriteSprite("white", kWhiteSvg);
  OffscreenRenderer renderer(90, 160, def);
  // Kept before the sprite exists and read only after the second Draw: pixels shared between the
  // two pictures would show white here.
  const Picture empty = renderer.Draw(scene);
  auto& sprite = scene.CreateObject("Sprite").AddComponent<SpriteRenderer>();
  sprite.sprite = "white";
  const Picture drawn = renderer.Draw(scene);

  ASSERT_EQ(drawn.width(), 90);
  ASSERT_EQ(drawn.height(), 160);
  const auto colour = [](uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
  };
  EXPECT_TRUE(SameColor(colour(drawn.Pixel(45, 80)), {255, 255, 255, 255}));
  EXPECT_TRUE(SameColor(colour(empty.Pixel(45, 80)), kBackground))
      << "drawing again changed an earlier picture";
  // Columns run from 0 to 89, so 90 is the first one outside.
  EXPECT_THROW(drawn.Pixel(90, 0), std::out_of_range);

  const std::string png = drawn.EncodePng();
  // The stream reads straight from `png` without a copy, so the string must outlive the load. The
  // 1 passed to IMG_Load_RW makes it close the stream.
  SDL_RWops* bytes = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
  SurfacePtr read(IMG_Load_RW(bytes, 1));
  ASSERT_NE(read, nullptr) << IMG_GetError();
  EXPECT_EQ(read->w, 90);
  EXPECT_EQ(read->h, 160);
}

}  // namespace
}  // namespace engine
