// A window's frame is drawn again only when it would look different: each thing the
// painters read, changed, brings a new drawing; a frame in which nothing changed does not.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "render_fixture.h"
#include "tests/support/active_scene.h"

namespace engine {
namespace {

// Builds a small scene of one sprite, one line and one canvas label that carries an image, a text
// and a button, then edits it one property at a time. Around each edit the test calls DrawChanges
// twice on the same SceneRenderer: before it, expecting no rectangles, and after it, expecting
// some. The edits pile up on the one scene and are not undone, so each is judged against the
// picture that the earlier ones left.
class DrawingWhenChanged : public RenderFixture {
 protected:
  DrawingWhenChanged()
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 72, 128, 32, SDL_PIXELFORMAT_ARGB8888)),
        output(SDL_CreateSoftwareRenderer(surface.get())) {
    WriteSprite("white", kWhiteSvg);
    WriteSprite("square", kSquareSvg);
    sprite = &scene.CreateObject("Sprite").AddComponent<SpriteRenderer>();
    sprite->sprite = "white";
    line = &scene.CreateObject("Line").AddComponent<LineRenderer>();
    line->SetPositions({{0, 0}, {1, 1}});
    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().sizeDelta = {720, 1280};
    canvas.AddComponent<Canvas>();
    Object& label = scene.CreateObject("Label", &canvas.transform());
    label.AddComponent<RectTransform>().sizeDelta = {200, 100};
    image = &label.AddComponent<Image>();
    text = &label.AddComponent<Text>();
    text->text = "3";
    label.AddComponent<Button>();
  }
  // The renderer draws into the surface, so it is destroyed here, before the surface member is
  // released after this body.
  ~DrawingWhenChanged() override { SDL_DestroyRenderer(output); }

  // Declared before output, because members are initialised in this order and the renderer is
  // created on the surface.
  SurfacePtr surface;
  SDL_Renderer* output;
  test_support::ActiveScene active{scene};
  SpriteRenderer* sprite;
  LineRenderer* line;
  Image* image;
  Text* text;
};

TEST_F(DrawingWhenChanged, EveryChangeThePaintersSeeIsDrawnAndNothingElse) {
  SceneRenderer renderer(output, def);
  UIInput ui(scene);
  // The order matters: the line goes under the sprite while the sprite still shows, and the sprite
  // is hidden only after that.
  const struct {
    const char* what;
    std::function<void()> change;
  } changes[] = {
      {"a sprite moves",
       [&] {
         sprite->transform().SetPosition({1, 0});
       }},
      {"a sprite turns", [&] { sprite->transform().SetLocalRotation(10); }},
      {"a sprite grows",
       [&] {
         sprite->transform().SetLocalScale({2, 2});
       }},
      {"a sprite is tinted",
       [&] {
         sprite->color = {1, 0, 0, 1};
       }},
      {"a sprite is flipped", [&] { sprite->flipX = true; }},
      {"a sprite changes", [&] { sprite->sprite = "square"; }},
      {"a line sorts under the sprite it overlaps", [&] { line->sortingOrder = -1; }},
      {"a sprite is hidden", [&] { sprite->SetEnabled(false); }},
      {"a line gets a point",
       [&] {
         line->SetPositions({{0, 0}, {1, 1}, {2, 0}});
       }},
      {"a line widens", [&] { line->startWidth = 2; }},
      {"a line fades",
       [&] {
         line->endColor = {1, 1, 1, 0.5f};
       }},
      {"a text changes", [&] { text->text = "2"; }},
      {"a text grows", [&] { text->fontSize = 72; }},
      {"an image fills less", [&] { image->SetFillAmount(0.5f); }},
      {"an image is tinted",
       [&] {
         image->color = {0, 0, 1, 1};
       }},
      {"a button is held",
       [&] {
         // The middle of the 720 by 1280 canvas, which falls on the label's button. No release
         // follows, so the button stays held through the remaining changes.
         ui.PointerDown({360, 640});
       }},
      {"an element moves",
       [&] {
         image->GetComponent<RectTransform>()->anchoredPosition = {10, 0};
       }},
      {"the camera moves",
       [&] {
         Camera::MainOf(scene)->transform().SetPosition({0, 1});
       }},
  };
  EXPECT_FALSE(renderer.DrawChanges(scene).empty());
  for (const auto& [what, change] : changes) {
    SCOPED_TRACE(what);
    // Nothing was touched since the last drawing, so this also shows that one call takes in a
    // change completely and leaves no remainder for the next.
    EXPECT_TRUE(renderer.DrawChanges(scene).empty()) << "nothing changed";
    change();
    EXPECT_FALSE(renderer.DrawChanges(scene).empty());
  }
  // The scene is as it was last drawn, so the rectangles expected next can come only from this
  // call.
  renderer.Invalidate();
  EXPECT_FALSE(renderer.DrawChanges(scene).empty()) << "an output that lost its picture";
}

}  // namespace
}  // namespace engine
