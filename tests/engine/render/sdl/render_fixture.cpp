/*
 * Builds the scene that rendering tests draw and turns the result into colours they can compare.
 * The constructor makes the scene active, gives it a camera and points the renderer's settings at
 * a temporary sprite folder. A test then writes sprites, calls Render, and reads pixels through At
 * or DrawnBounds. Those two and Save work on `frame`, so Render has to come first unless a test
 * fills it itself.
 */
#include "render_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/render/camera.h"

namespace engine {

const char* const kWhiteSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ffffff"/></svg>)";
const char* const kQuadsSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<rect x="0" y="0" width="20" height="20" fill="#ff0000"/><rect x="20" y="0" width="20" height="20" fill="#0000ff"/>
<rect x="0" y="20" width="20" height="20" fill="#00ff00"/><rect x="20" y="20" width="20" height="20" fill="#ffff00"/>
</svg>)";
const char* const kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#ffffff"/></svg>)";

RenderFixture::RenderFixture() {
  Scene::SetActive(&scene);
  scene.CreateObject("Main Camera").AddComponent<Camera>();
  spriteFolder = sprites_.path();
  def.spriteFolder = spriteFolder;
}

void RenderFixture::WriteSprite(const std::string& name, const std::string& text) {
  // The stream is a temporary, so the file is flushed and closed when this statement ends and a
  // following Render can read it.
  std::ofstream(spriteFolder / (name + ".svg")) << text;
}

void RenderFixture::Render(int width, int height) { frame = RenderToSurface(scene, width, height, def); }

// Subtracts y because rows count downwards: world {1, 2} becomes pixel (440, 480).
SDL_Point RenderFixture::PixelOf(Vec2 world) {
  return {static_cast<int>(360 + world.x * 80), static_cast<int>(640 - world.y * 80)};
}

SDL_Color RenderFixture::At(int x, int y) const {
  EXPECT_TRUE(x >= 0 && y >= 0 && x < frame->w && y < frame->h) << x << ", " << y << " is outside the frame";
  // The pitch counts bytes and may include padding, so the row is found in bytes before the cast
  // to 32-bit pixels.
  const auto* row = static_cast<const Uint8*>(frame->pixels) + y * frame->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  SDL_Color c;
  SDL_GetRGBA(pixel, frame->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

SDL_Rect RenderFixture::DrawnBounds(int firstRow, int lastRow) const {
  // Starts inside out: the first differing pixel sets all four values, and without one maxX stays
  // -1.
  SDL_Rect bounds{frame->w, frame->h, -1, -1};
  for (int y = firstRow; y < (lastRow < 0 ? frame->h : lastRow); ++y)
    for (int x = 0; x < frame->w; ++x)
      if (!SameColor(At(x, y), kBackground, 40)) {
        bounds.x = std::min(bounds.x, x);
        bounds.y = std::min(bounds.y, y);
        bounds.w = std::max(bounds.w, x);
        bounds.h = std::max(bounds.h, y);
      }
  return bounds;
}

void RenderFixture::Save(const std::string& name) const {
  SavePng(frame.get(), "/tmp/inkwall-" + name + ".png");
}

// The tolerance is inclusive, and alpha is compared like the other channels.
testing::AssertionResult SameColor(SDL_Color actual, SDL_Color expected, int tolerance) {
  auto near = [&](Uint8 a, Uint8 b) { return std::abs(int(a) - int(b)) <= tolerance; };
  if (near(actual.r, expected.r) && near(actual.g, expected.g) && near(actual.b, expected.b) &&
      near(actual.a, expected.a))
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rgba(" << int(actual.r) << ", " << int(actual.g) << ", "
                                     << int(actual.b) << ", " << int(actual.a) << ") is not rgba("
                                     << int(expected.r) << ", " << int(expected.g) << ", " << int(expected.b)
                                     << ", " << int(expected.a) << ")";
}

}  // namespace engine
