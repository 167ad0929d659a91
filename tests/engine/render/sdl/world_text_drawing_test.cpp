// Texts in the world: centred on their object, as tall as their size times the object's
// scale, sorted among sprites, and hidden with their object.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/frame.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

class WorldTextDrawing : public RenderFixture {
 protected:
  TextRenderer& AddText(Vec2 position, float size, Vec2 scale = {1, 1}) {
    Object& object = scene.CreateObject("Label");
    object.transform().SetPosition(position);
    object.transform().SetLocalScale(scale);
    auto& text = object.AddComponent<TextRenderer>();
    text.text = "88";
    text.color = {0, 0, 0, 1};
    text.size = size;
    return text;
  }
};

TEST_F(WorldTextDrawing, CentredOnItsObjectAndScaledWithIt) {
  struct Case {
    Vec2 position;
    float size;
    Vec2 scale;
  };
  // 80 pixels a unit: one unit of size is a line of 80 pixels; the glyphs fill most of it.
  const Case cases[] = {{{0, 0}, 1, {1, 1}}, {{2, -3}, 1, {1, 1}}, {{-1, 2}, 0.5f, {2, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.position.x << "," << c.position.y);
    TextRenderer& text = AddText(c.position, c.size, c.scale);
    Render();
    const SDL_Rect drawn = DrawnBounds();
    ASSERT_GE(drawn.w, drawn.x) << "no text drawn";
    const SDL_Point centre = PixelOf(c.position);
    EXPECT_NEAR((drawn.x + drawn.w) / 2.0, centre.x, 4);
    EXPECT_NEAR((drawn.y + drawn.h) / 2.0, centre.y, 12);
    EXPECT_GT(drawn.h - drawn.y, 40);
    EXPECT_LT(drawn.h - drawn.y, 80);
    scene.Destroy(text.object());
    engine::RunFrame(scene, 0);
  }
}

TEST_F(WorldTextDrawing, SortsAmongSpritesAndHidesWithItsObject) {
  WriteSprite("square", kSquareSvg);
  auto& square = scene.CreateObject("Square").AddComponent<SpriteRenderer>();
  square.sprite = "square";
  square.sortingOrder = 1;
  TextRenderer& text = AddText({0, 0}, 1);
  Render();
  EXPECT_TRUE(SameColor(At(PixelOf({0, 0.45f})), {255, 255, 255, 255})) << "the square covers the text";
  text.sortingOrder = 2;
  Render();
  const SDL_Rect withText = DrawnBounds();
  square.object().SetActive(false);
  text.object().SetActive(false);
  Render();
  EXPECT_LT(DrawnBounds().w, 0) << "nothing shown";
  EXPECT_GE(withText.w, withText.x);
}

}  // namespace
}  // namespace engine
