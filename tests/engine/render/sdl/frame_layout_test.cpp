/*
 * Checks three pieces of arithmetic behind a frame without drawing anything: how the portrait
 * picture is fitted into an output of another shape and mapped back to screen points, in which
 * order named layers are drawn, and how an area is cut into rectangles around holes.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/sdl/letterbox.h"
#include "engine/render/sdl/mask_regions.h"
#include "engine/render/sdl/sorting_layers.h"

namespace engine {
namespace {

TEST(Letterbox, LargestPortraitPictureCentredInTheOutput) {
  struct Case {
    int width, height;
    SDL_FRect view;
  };
  // An output of 1000 x 1280 fits at full height, leaving (1000 - 720) / 2 = 140 on each side. At
  // 1280 x 720 the picture is 720 * 720 / 1280 = 405 wide, and its left edge of 437.5 becomes the
  // whole pixel 437. An empty output gives an empty view.
  const Case cases[] = {
      {720, 1280, {0, 0, 720, 1280}},   {360, 640, {0, 0, 360, 640}},    {1000, 1280, {140, 0, 720, 1280}},
      {720, 2000, {0, 360, 720, 1280}}, {1280, 720, {437, 0, 405, 720}}, {0, 0, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
    const SDL_FRect view = Letterbox::Fit(c.width, c.height);
    EXPECT_FLOAT_EQ(view.x, c.view.x);
    EXPECT_FLOAT_EQ(view.y, c.view.y);
    EXPECT_FLOAT_EQ(view.w, c.view.w);
    EXPECT_FLOAT_EQ(view.h, c.view.h);
  }
}

TEST(Letterbox, OutputPixelsMapBackToTheScreenPointsDrawnThere) {
  const Letterbox wide(Letterbox::Fit(1000, 1280));  // bars of 140 pixels left and right
  for (const Vec2 screen : {Vec2{0, 0}, Vec2{720, 1280}, Vec2{360, 100}, Vec2{10, 1200}}) {
    const Vec2 back = wide.ToScreen(wide.FromScreen(screen));
    EXPECT_NEAR(back.x, screen.x, 1e-3) << screen.x << ", " << screen.y;
    EXPECT_NEAR(back.y, screen.y, 1e-3) << screen.x << ", " << screen.y;
  }
  // Half size, so each output pixel covers two screen units; y is also turned over, as output rows
  // count downwards and the screen's y upwards.
  const Letterbox half(Letterbox::Fit(360, 640));
  EXPECT_EQ(half.ToScreen({0, 0}), Vec2(0, 1280));  // the top-left output pixel is the screen's top
  EXPECT_EQ(half.ToScreen({180, 320}), Vec2(360, 640));
}

TEST(SortingLayers, BackToFrontWithUnknownNamesAfterDefault) {
  const char* order[] = {"Background", "Default", "Bushes",  "Level", "Hint",
                         "Stroke",     "Actors",  "Effects", "UI"};
  // Comparing neighbours is enough to prove the whole order.
  for (size_t i = 0; i + 1 < std::size(order); ++i)
    EXPECT_LT(SortingLayers::Rank(order[i]), SortingLayers::Rank(order[i + 1]))
        << order[i] << " before " << order[i + 1];
  EXPECT_EQ(SortingLayers::Rank("Bushes"), SortingLayers::Rank(""));
}

// Pixels of `area` in some piece, counted once each, and none inside a hole.
void ExpectExactCover(const SDL_Rect& area, const std::vector<SDL_Rect>& holes) {
  const auto pieces = MaskRegions::Outside(area, holes);
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      // SDL_PointInRect leaves out the right and bottom edges, so pieces that only touch do not
      // count a pixel twice.
      const SDL_Point p{x, y};
      const bool inHole =
          std::any_of(holes.begin(), holes.end(), [&](const SDL_Rect& h) { return SDL_PointInRect(&p, &h); });
      const auto covering = std::count_if(pieces.begin(), pieces.end(),
                                          [&](const SDL_Rect& r) { return SDL_PointInRect(&p, &r); });
      // Zero pieces outside a hole would be a gap and two an overlap; the first wrong pixel ends
      // the check.
      ASSERT_EQ(covering, inHole ? 0 : 1) << "pixel " << x << ", " << y;
    }
}

TEST(MaskRegions, PiecesCoverTheAreaOutsideEveryHoleExactlyOnce) {
  const SDL_Rect area{0, 0, 20, 16};
  // The two overlapping holes cover 64 + 80 - 16 = 128 of the 320 pixels, so the pieces must cover
  // the other 192 once each.
  const std::vector<std::vector<SDL_Rect>> cases = {
      {},
      {{5, 4, 6, 6}},                  // inside
      {{-5, -5, 10, 10}},              // over a corner
      {{-1, 6, 30, 2}},                // across
      {{30, 30, 4, 4}, {0, 0, 0, 5}},  // far away, and empty
      {{2, 2, 8, 8}, {6, 6, 10, 8}},   // two overlapping
      {{-1, -1, 30, 30}},              // everything
  };
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(i);
    ExpectExactCover(area, cases[i]);
  }
}

}  // namespace
}  // namespace engine
