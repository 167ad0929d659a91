/*
 * Draws small scenes of sprites and checks single pixels for placement, size, tint, order, masking
 * and the background behind them. The fixture class writes three SVGs up front, and AddSprite puts
 * a sprite using one of them into the scene. Most tests then call Render and compare the colour at
 * a world point, found through PixelOf, with the expected one. Changing a sprite and rendering
 * again gives a new frame, which the table tests use to run their cases on the same objects. The
 * test for unreadable files keeps one SceneRenderer over several draws instead.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kYellow{255, 255, 0, 255};

class SpriteDrawing : public RenderFixture {
 protected:
  SpriteDrawing() {
    WriteSprite("white", kWhiteSvg);
    WriteSprite("quads", kQuadsSvg);
    WriteSprite("square", kSquareSvg);
  }
  // The tests keep the returned reference while they add more objects, and change the sprite
  // through it between frames.
  SpriteRenderer& AddSprite(const std::string& name, Vec2 position, const std::string& sprite) {
    Object& object = scene.CreateObject(name);
    object.transform().SetPosition(position);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    renderer.sprite = sprite;
    return renderer;
  }
};

TEST_F(SpriteDrawing, QuartersLandWhereTheTransformAndFlipsPutThem) {
  struct Case {
    const char* what;
    float rotation;
    Vec2 scale;
    bool flipX, flipY;
    SDL_Color topLeft, topRight, bottomLeft, bottomRight;
  };
  // Each row gives the colours seen on screen after the change. A quarter turn counter-clockwise
  // carries the top right quarter to the top left, so blue comes first, and yellow moves up from
  // the bottom right to the top right.
  const Case cases[] = {
      {"as drawn", 0, {1, 1}, false, false, kRed, kBlue, kGreen, kYellow},
      {"flipX", 0, {1, 1}, true, false, kBlue, kRed, kYellow, kGreen},
      {"flipY", 0, {1, 1}, false, true, kGreen, kYellow, kRed, kBlue},
      {"quarter turn counter-clockwise", 90, {1, 1}, false, false, kBlue, kYellow, kRed, kGreen},
      {"negative x scale mirrors", 0, {-1, 1}, false, false, kBlue, kRed, kYellow, kGreen},
      {"negative scale and flipX cancel", 0, {-1, 1}, true, false, kRed, kBlue, kGreen, kYellow},
  };
  SpriteRenderer& sprite = AddSprite("Quads", {1, 2}, "quads");
  const SDL_Point centre = PixelOf({1, 2});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case sets the rotation, the scale and both flips, so nothing carries over from the case
    // before.
    sprite.transform().SetRotation(c.rotation);
    sprite.transform().SetLocalScale(c.scale);
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    Render();
    // The quarters are 20 pixels wide, so 10 from the centre both ways is the middle of a quarter,
    // well away from its edges.
    EXPECT_TRUE(SameColor(At(centre.x - 10, centre.y - 10), c.topLeft));
    EXPECT_TRUE(SameColor(At(centre.x + 10, centre.y - 10), c.topRight));
    EXPECT_TRUE(SameColor(At(centre.x - 10, centre.y + 10), c.bottomLeft));
    EXPECT_TRUE(SameColor(At(centre.x + 10, centre.y + 10), c.bottomRight));
  }
}

TEST_F(SpriteDrawing, NaturalSizeAtEightyPixelsAUnitTimesTheScaleOfTheChain) {
  Object& parent = scene.CreateObject("Parent");
  parent.transform().SetLocalScale({2, 3});
  Object& child = scene.CreateObject("White", &parent.transform());
  auto& sprite = child.AddComponent<SpriteRenderer>();
  sprite.sprite = "white";
  // The SVG is white, so the tint comes out as exactly this colour.
  sprite.color = {0, 1, 0, 1};
  Render();
  Save("sprite-size");
  // 40 × 20 natural pixels, scaled 2 × 3: 80 × 60 around the centre, tinted green.
  const SDL_Point c = PixelOf({0, 0});
  // The scaled sprite reaches 40 pixels sideways and 30 up and down from its centre. The points
  // lie two pixels inside or outside those edges, which leaves room for rounding but would show a
  // wrong scale.
  EXPECT_TRUE(SameColor(At(c.x - 38, c.y - 28), kGreen));
  EXPECT_TRUE(SameColor(At(c.x + 38, c.y + 28), kGreen));
  EXPECT_TRUE(SameColor(At(c.x - 42, c.y), kBackground));
  EXPECT_TRUE(SameColor(At(c.x, c.y + 32), kBackground));
}

TEST_F(SpriteDrawing, FadedOpaqueSpritesAndTransparentCornersShowWhatIsBehind) {
  WriteSprite(
      "dot",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40"><circle cx="20" cy="20" r="20" fill="#f00"/></svg>)");
  SpriteRenderer& faded = AddSprite("Faded", {-2, 0}, "white");
  faded.color = {0, 0, 0, 0.5f};
  AddSprite("Dot", {2, 0}, "dot");
  Render();
  // Half of the background's 191, 230, 242 is 95.5, 115, 121. The frame itself stays opaque, so
  // alpha is 255.
  const SDL_Color half{96, 115, 121, 255};  // black at one half over the background
  EXPECT_TRUE(SameColor(At(PixelOf({-2, 0})), half));
  const SDL_Point dot = PixelOf({2, 0});
  EXPECT_TRUE(SameColor(At(dot), kRed));
  // This point is inside the sprite's 40 × 40 box but about 27 pixels from the centre, beyond the
  // circle's radius of 20.
  EXPECT_TRUE(SameColor(At(dot.x - 19, dot.y - 19), kBackground));
}

TEST_F(SpriteDrawing, SortedByLayerThenOrderThenSceneOrder) {
  struct Case {
    const char* what;
    const char* firstLayer;
    int firstOrder;
    const char* secondLayer;
    int secondOrder;
    bool firstOnTop;
  };
  // Together the rows expect Default, then an unknown name, then Level, with Actors above Level
  // and UI above Effects. The order number decides only between sprites of the same layer, and the
  // place in the scene only when both are equal.
  const Case cases[] = {
      {"later in the scene on top", "Default", 0, "Default", 0, false},
      {"higher order on top", "Default", 1, "Default", 0, true},
      {"later layer beats order", "Actors", -5, "Level", 5, true},
      {"unknown name after Default", "Custom", 0, "Default", 9, true},
      {"unknown name before Level", "Custom", 9, "Level", 0, false},
      {"UI layer last", "UI", 0, "Effects", 100, true},
  };
  // Both sprites cover the same pixels, so the colour at the centre tells which was drawn last.
  // First is created first and therefore loses a tie.
  SpriteRenderer& first = AddSprite("First", {0, 0}, "white");
  SpriteRenderer& second = AddSprite("Second", {0, 0}, "white");
  first.color = {1, 0, 0, 1};
  second.color = {0, 0, 1, 1};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    first.sortingLayer = c.firstLayer;
    first.sortingOrder = c.firstOrder;
    second.sortingLayer = c.secondLayer;
    second.sortingOrder = c.secondOrder;
    Render();
    EXPECT_TRUE(SameColor(At(PixelOf({0, 0})), c.firstOnTop ? kRed : kBlue));
  }
}

TEST_F(SpriteDrawing, HiddenObjectsAndDisabledRenderersDrawNothing) {
  SpriteRenderer& disabled = AddSprite("Disabled", {-2, 0}, "white");
  disabled.SetEnabled(false);
  Object& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  // The child is itself active and its renderer enabled; the inactive parent alone has to hide it.
  auto& underInactive = scene.CreateObject("Child", &parent.transform()).AddComponent<SpriteRenderer>();
  underInactive.sprite = "white";
  underInactive.transform().SetPosition({2, 0});
  // This sprite proves that the frame was drawn at all; without it an empty picture would pass.
  AddSprite("Shown", {0, 3}, "white");
  Render();
  EXPECT_TRUE(SameColor(At(PixelOf({-2, 0})), kBackground));
  EXPECT_TRUE(SameColor(At(PixelOf({2, 0})), kBackground));
  EXPECT_TRUE(SameColor(At(PixelOf({0, 3})), {255, 255, 255, 255}));
}

TEST_F(SpriteDrawing, MaskHidesOutsideSpritesWithinItAndShowsInsideOnesOnlyThere) {
  // A 100-pixel mask (1.25 units) at the origin; a bee-like strip 3.5 units wide across it.
  scene.CreateObject("Hive").AddComponent<SpriteMask>().sprite = "square";
  SpriteRenderer& outside = AddSprite("Leaving", {0, 0}, "white");
  // The sprite's 40 pixels times 7 are 280, or 3.5 units, so the strip spans x -1.75..1.75 while
  // the mask covers only -0.625..0.625. The points at 0.7 and -1.5 are therefore on the strip but
  // outside the mask.
  outside.transform().SetLocalScale({7, 1});
  outside.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  outside.color = {1, 0, 0, 1};
  SpriteRenderer& inside = AddSprite("Window", {0, 2}, "white");
  inside.transform().SetLocalScale({7, 1});
  inside.maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
  SpriteRenderer& plain = AddSprite("Plain", {0, -2}, "white");
  plain.transform().SetLocalScale({7, 1});
  Render();
  Save("mask");
  EXPECT_TRUE(SameColor(At(PixelOf({0, 0})), kBackground));
  EXPECT_TRUE(SameColor(At(PixelOf({0.55f, 0.05f})), kBackground));
  EXPECT_TRUE(SameColor(At(PixelOf({0.7f, 0})), kRed));
  EXPECT_TRUE(SameColor(At(PixelOf({-1.5f, 0})), kRed));
  // The mask spans y -0.625..0.625, so the inside-only strip at y 2 shows nowhere.
  EXPECT_TRUE(SameColor(At(PixelOf({0, 2})), kBackground));
  EXPECT_TRUE(SameColor(At(PixelOf({0, -2})), {255, 255, 255, 255}));

  // The strip is 0.25 units high and now spans y 0.175..0.425, within the mask's height. At x 1.2
  // it is still on the strip but past the mask's edge, so the background shows.
  inside.transform().SetPosition({0, 0.3f});
  inside.sortingOrder = 1;
  Render();
  EXPECT_TRUE(SameColor(At(PixelOf({0, 0.3f})), {255, 255, 255, 255}));
  EXPECT_TRUE(SameColor(At(PixelOf({1.2f, 0.3f})), kBackground));
}

TEST_F(SpriteDrawing, ATurnedSpriteShowsAllAroundAMaskWhereverItsTurnTakesIt) {
  // The 7 × 1 strip turned upright crosses the 1.25-unit mask from below to above it.
  scene.CreateObject("Hive").AddComponent<SpriteMask>().sprite = "square";
  SpriteRenderer& strip = AddSprite("Leaving", {0, 0}, "white");
  strip.transform().SetLocalScale({7, 1});
  // Upright, the strip spans y -1.75..1.75 and only x -0.125..0.125. The last check, at x 1.5, is
  // where it would show if the turn were ignored.
  strip.transform().SetRotation(90);
  strip.maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
  strip.color = {1, 0, 0, 1};
  Render();
  EXPECT_TRUE(SameColor(At(PixelOf({0, 0})), kBackground));
  EXPECT_TRUE(SameColor(At(PixelOf({0, 1.5f})), kRed));
  EXPECT_TRUE(SameColor(At(PixelOf({0, -1.5f})), kRed));
  EXPECT_TRUE(SameColor(At(PixelOf({1.5f, 0})), kBackground));
}

TEST_F(SpriteDrawing, UnreadableSvgLogsItsFileOnceAndDrawsNothing) {
  struct Case {
    const char* name;
    const char* text;  // nullptr: no file at all
  };
  const Case cases[] = {{"words", "just words, no picture"}, {"missing", nullptr}, {"empty", ""}};
  // The surface has the reference size, so PixelOf holds for frames copied from it.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* output = SDL_CreateSoftwareRenderer(surface.get());
  {
    // One renderer serves all cases, so drawing twice can show that a failed file is not logged
    // again. The inner block ends its life before the SDL renderer it draws with is destroyed.
    SceneRenderer renderer(output, def);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      // An empty text is not nullptr, so the last case writes a file of no bytes while "missing"
      // writes none.
      if (c.text) WriteSprite(c.name, c.text);
      SpriteRenderer& sprite = AddSprite(c.name, {0, 0}, c.name);
      sprite.color = {1, 0, 0, 1};
      // Made anew for each case, so the count below sees only the lines of these two draws.
      test_support::LogCapture log;
      renderer.Draw(scene);
      renderer.Draw(scene);
      // SDL may hold back draw commands in a batch; flushing puts them on the surface before it is
      // copied.
      SDL_RenderFlush(output);
      // The frame owns what it holds, so it gets a copy and `surface` stays usable for the next
      // case.
      frame.reset(SDL_DuplicateSurface(surface.get()));
      EXPECT_TRUE(SameColor(At(PixelOf({0, 0})), kBackground));
      const std::string file = (spriteFolder / (std::string(c.name) + ".svg")).string();
      EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                              [&](const std::string& line) { return line.find(file) != std::string::npos; }),
                1);
      // Keeps this sprite out of the draws of the cases that follow.
      sprite.SetEnabled(false);
    }
  }
  SDL_DestroyRenderer(output);
}

// The background is left out only under an opaque sprite that covers the whole view; one
// short of it or turned leaves the background showing at the corner, and a translucent one
// shows it through.
TEST_F(SpriteDrawing, TheBackgroundShowsWhereverTheFirstSpriteLeavesRoom) {
  SpriteRenderer& cover = AddSprite("Cover", {0, 0}, "square");
  constexpr SDL_Color kWhite{255, 255, 255, 255};
  // White at one half over the background's 191, 230, 242 gives 223, 242, 248.
  const SDL_Color halfWhite{static_cast<Uint8>((255 + kBackground.r) / 2),
                            static_cast<Uint8>((255 + kBackground.g) / 2),
                            static_cast<Uint8>((255 + kBackground.b) / 2), 255};
  // The square is 100 pixels, so 7.2 × 12.8 is exactly 720 × 1280, and 7.0 × 12.6 leaves 10 pixels
  // free on each side. A turn of one degree already moves the sprite's edge about 6 pixels inside
  // the top left corner of the view.
  const struct {
    const char* what;
    Vec2 scale;
    float alpha, rotation;
    SDL_Color corner;
  } cases[] = {
      {"covering", {7.2f, 12.8f}, 1, 0, kWhite},
      {"short of the edges", {7.0f, 12.6f}, 1, 0, kBackground},
      {"turned", {7.2f, 12.8f}, 1, 1, kBackground},
      {"translucent", {7.2f, 12.8f}, 0.5f, 0, halfWhite},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    cover.transform().SetLocalScale(c.scale);
    cover.transform().SetLocalRotation(c.rotation);
    cover.color = {1, 1, 1, c.alpha};
    Render();
    EXPECT_TRUE(SameColor(At(0, 0), c.corner));
  }
}

}  // namespace
}  // namespace engine
