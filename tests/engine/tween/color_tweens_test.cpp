/*
 * Checks colour tweens on a plain component with a color member: a tint moves all four channels, a
 * fade only the alpha.
 */
#include "engine/tween/color_tweens.h"

#include <gtest/gtest.h>

#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

class Swatch : public Component {
 public:
  Color color{1, 0, 0, 1};
};

TEST_F(TweenTest, TintTweensTheWholeColourAndFadeOnlyTheAlpha) {
  Swatch& tinted = scene.CreateObject("tinted").AddComponent<Swatch>();
  Swatch& faded = scene.CreateObject("faded").AddComponent<Swatch>();
  Tint(tweens, tinted, Color{0, 1, 0, 0.5f}, 0.5f).SetEase(Ease::Linear);
  Fade(tweens, faded, 0, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  EXPECT_NEAR(tinted.color.r, 0.5f, 1e-3f);
  EXPECT_NEAR(tinted.color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(tinted.color.a, 0.75f, 1e-3f);
  // The fade must not write back a colour it read at the start: g stays 1 to the end while alpha
  // goes from 1 to 0.
  faded.color.g = 1;  // the game recolours while the fade runs
  Frames(15);
  EXPECT_EQ(tinted.color, (Color{0, 1, 0, 0.5f}));
  EXPECT_EQ(faded.color, (Color{1, 1, 0, 0}));
}

}  // namespace
}  // namespace engine
