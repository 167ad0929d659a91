/*
 * Checks the tweens for UI components on a real scene: anchored position, fill amount, colours and
 * anchored shakes. Targets are set up as components of scene objects, frames are run, and the
 * properties are read back directly. The last test destroys the components while their tweens are
 * running.
 */
#include "engine/tween/ui/ui_tweens.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "engine/tween/color_tweens.h"
#include "engine/ui/text.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine {
namespace {

TEST_F(TweenTest, MovesTheAnchoredPositionAndFillsAnImage) {
  Object& o = scene.CreateObject("bar");
  RectTransform& rect = o.AddComponent<RectTransform>();
  Image& image = o.AddComponent<Image>();
  MoveAnchored(tweens, rect, {120, -40}, 0.5f).SetEase(Ease::Linear);
  Fill(tweens, image, 0.25f, 0.5f).SetEase(Ease::Linear);
  // Half of the 30 frames: x is half of 120, and the fill has gone from 1 half way to 0.25, which
  // is 0.625.
  Frames(15);
  EXPECT_NEAR(rect.anchoredPosition.x, 60, 1e-3f);
  EXPECT_NEAR(image.fillAmount(), 0.625f, 1e-4f);
  Frames(15);
  EXPECT_EQ(rect.anchoredPosition, (Vec2{120, -40}));
  EXPECT_EQ(image.fillAmount(), 0.25f);
}

TEST_F(TweenTest, TintsAndFadesSpritesImagesAndTexts) {
  Object& o = scene.CreateObject("badge");
  auto& sprite = o.AddComponent<SpriteRenderer>();
  auto& image = o.AddComponent<Image>();
  auto& text = o.AddComponent<Text>();
  // The three components share one object, and each has a colour of its own. A tween must change
  // its own component's colour and leave the other two alone.
  Tint(tweens, sprite, Color{0, 0, 1, 1}, 0.5f);
  Fade(tweens, image, 0.5f, 0.5f);
  Fade(tweens, text, 0, 0.5f);
  Frames(30);
  EXPECT_EQ(sprite.color, (Color{0, 0, 1, 1}));
  EXPECT_EQ(image.color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(text.color, (Color{1, 1, 1, 0}));
}

TEST_F(TweenTest, AnchoredShakeSnapsToWholeUnitsAndReturns) {
  RectTransform& rect = scene.CreateObject("panel").AddComponent<RectTransform>();
  rect.anchoredPosition = {10, 20};
  Tween shake = ShakeAnchored(tweens, rect, 0.5f, 12.0f, 20, 90, true);
  bool moved = false;
  // Stops at frame 29, because on frame 30 the 0.5 s shake ends and the panel has to be back at
  // its start.
  for (int i = 0; i < 29; ++i) {
    Frames(1);
    const Vec2 offset = rect.anchoredPosition - Vec2{10, 20};
    EXPECT_EQ(offset.x, std::round(offset.x));
    EXPECT_EQ(offset.y, std::round(offset.y));
    // Rounding may add half a unit along each axis.
    EXPECT_LE(glm::length(offset), 12 + 0.75f);
    // Without this, a shake that rounded to zero on each frame would pass the checks above.
    moved = moved || glm::length(offset) >= 3;
  }
  EXPECT_TRUE(moved);
  Frames(1);
  EXPECT_EQ(rect.anchoredPosition, (Vec2{10, 20}));
  EXPECT_FALSE(shake.active());
}

TEST_F(TweenTest, DestroyedUiComponentIsNeverTouched) {
  Object& o = scene.CreateObject("panel");
  RectTransform& rect = o.AddComponent<RectTransform>();
  Image& image = o.AddComponent<Image>();
  Tween move = MoveAnchored(tweens, rect, {100, 0}, 1);
  Tween fill = Fill(tweens, image, 0, 1);
  Frames(5);
  // Destroys the components but not their object, so the tweens must follow the component. 5 + 60
  // frames go past the 1 s duration.
  scene.Destroy(rect);
  scene.Destroy(image);
  Frames(60);  // AddressSanitizer catches a write to either after they are freed
  EXPECT_FALSE(move.active());
  EXPECT_FALSE(fill.active());
}

}  // namespace
}  // namespace engine
