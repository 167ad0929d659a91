/*
 * Checks where a sprite's size comes from as sources are added and removed: the installed lookup,
 * then the registered table, then 100 by 100.
 */
#include "engine/render/sprite_sizes.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SpriteSizes, InstalledLookupFirstThenTableThenFallback) {
  // The table is shared by the whole process, so the test clears it before and after itself.
  SpriteSizes::Clear();
  SpriteSizes::Register("button", {300, 120});
  SpriteSizes::Register("star", {64, 64});
  EXPECT_EQ(SpriteSizes::Of("button"), Vec2(300, 120));
  EXPECT_EQ(SpriteSizes::Of("unknown"), Vec2(100, 100));

  SpriteSizes::InstallLookup([](std::string_view sprite) -> std::optional<Vec2> {
    if (sprite == "button") return Vec2{310, 128};
    return std::nullopt;
  });
  EXPECT_EQ(SpriteSizes::Of("button"), Vec2(310, 128));
  EXPECT_EQ(SpriteSizes::Of("star"), Vec2(64, 64)) << "a sprite the lookup does not know falls to the table";
  EXPECT_EQ(SpriteSizes::Of("unknown"), Vec2(100, 100));

  // Removing the lookup brings the registered 300 by 120 back, so the lookup's answer never
  // overwrote the table.
  SpriteSizes::InstallLookup(nullptr);
  EXPECT_EQ(SpriteSizes::Of("button"), Vec2(300, 120));
  SpriteSizes::Clear();
  EXPECT_EQ(SpriteSizes::Of("star"), Vec2(100, 100));
}

}  // namespace
}  // namespace engine
