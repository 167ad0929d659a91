/*
 * Checks when a sprite's rectangle is replaced by one of the texture's own size on whole pixels,
 * and when it stays as asked.
 */
#include "engine/render/sdl/sprite_blit.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteBlit, SnapsToTheTexturesOwnSizeOnlyWithinAPixel) {
  struct Case {
    const char* what;
    SDL_FRect where;
    SDL_FRect drawn;
  };
  const SpriteTexture texture{nullptr, 40, 20, false};
  // In the second case the centre is x 10.4 + 20.3 = 30.7; half the texture's 40 to its left is
  // 10.7, which rounds to 11. For y, 9.6 + 9.75 - 10 = 9.35 rounds to 9.
  const Case cases[] = {
      {"exact size, whole pixels", {10, 10, 40, 20}, {10, 10, 40, 20}},
      {"a fraction off: whole pixels around the same centre", {10.4f, 9.6f, 40.6f, 19.5f}, {11, 9, 40, 20}},
      {"a pixel smaller", {10, 10, 39, 19}, {10, 10, 40, 20}},
      {"more than a pixel wider: scaled as asked", {10, 10, 41.5f, 20}, {10, 10, 41.5f, 20}},
      {"more than a pixel shorter: scaled as asked", {10, 10, 40, 18.5f}, {10, 10, 40, 18.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SDL_FRect drawn = SpriteBlit::Snapped(c.where, texture);
    EXPECT_FLOAT_EQ(drawn.x, c.drawn.x);
    EXPECT_FLOAT_EQ(drawn.y, c.drawn.y);
    EXPECT_FLOAT_EQ(drawn.w, c.drawn.w);
    EXPECT_FLOAT_EQ(drawn.h, c.drawn.h);
  }
}

}  // namespace
}  // namespace engine
