// A scene with a camera at the origin (16 units tall, 80 pixels a unit on the reference
// screen), a folder of tiny SVG sprites, and pixel reads of a frame rendered from it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/scene.h"
#include "engine/render/sdl/render_target.h"
#include "tests/support/scoped_screen_size.h"
#include "tests/support/temp_folder.h"

namespace engine {

// The picture's colour behind the world, as SDL bytes.
inline constexpr SDL_Color kBackground{191, 230, 242, 255};

class RenderFixture : public ::testing::Test {
 protected:
  RenderFixture();

  // Writes <name>.svg into the sprite folder.
  void WriteSprite(const std::string& name, const std::string& text);
  // Renders the scene at the reference size (or another) and keeps the frame in `frame`.
  void Render(int width = 720, int height = 1280);
  // The output pixel of the world point (reference size, camera at the origin).
  static SDL_Point PixelOf(Vec2 world);
  SDL_Color At(int x, int y) const;
  SDL_Color At(SDL_Point p) const { return At(p.x, p.y); }
  // The box of pixels that differ from the background in rows firstRow..lastRow - 1 (all rows
  // by default), as {minX, minY, maxX, maxY}; maxX < minX when there are none.
  SDL_Rect DrawnBounds(int firstRow = 0, int lastRow = -1) const;
  // Saves the frame under /tmp for a look at it.
  void Save(const std::string& name) const;

  test_support::ScopedScreenSize screen_;
  test_support::TempFolder sprites_;
  Scene scene;
  std::filesystem::path spriteFolder;
  SceneRendererDef def;
  SurfacePtr frame;
};

// Two colours equal within a few steps per channel (rasterisers round differently).
testing::AssertionResult SameColor(SDL_Color actual, SDL_Color expected, int tolerance = 8);

// Solid SVGs: `white` 40 × 20; `quads` 40 × 40 with red, blue (top) and green, yellow
// (bottom) quarters; `square` 100 × 100 white.
extern const char* const kWhiteSvg;
extern const char* const kQuadsSvg;
extern const char* const kSquareSvg;

}  // namespace engine
