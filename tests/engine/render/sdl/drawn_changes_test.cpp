// A window's frames drawn only where they changed are, pixel for pixel, the frames drawn
// whole; and every pixel that differs from the frame before lies in the rectangles the
// drawing names, which are all a window presents.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "render_fixture.h"

namespace engine {
namespace {

// Plays forty frames of one busy scene into two software outputs and compares them pixel by pixel.
// The fixture builds the scene, Step(t) puts it into the state of frame t and runs it, and Compare
// hands that same state to DrawChanges on one output and to Draw on the other. Step has to be
// called once for each t in rising order, since the ink line gains points and the animator gains
// time from call to call. The last test leaves Step out and moves a single sprite beneath the card
// by hand.
const char* const kDiscSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="60"><circle cx="30" cy="30" r="28" fill="#e08030"/></svg>)";
// A card with rounded corners and a rim: opaque inside, not throughout.
const char* const kCardSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="300"><rect x="4" y="4" width="292" height="292" rx="30" fill="#fff5e0" stroke="#2b2d42" stroke-width="6"/></svg>)";

// A software renderer on a surface of its own, as a window's output.
struct Output {
  // The format takes 32 bits a pixel, which is what lets At read each pixel as one Uint32.
  Output(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
        renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
  ~Output() { SDL_DestroyRenderer(renderer); }
  // The pitch is a row's length in bytes, so the row is found on a byte pointer and only then is x
  // counted in whole pixels: (2, 3) lies 3 * pitch + 8 bytes in.
  Uint32 At(int x, int y) const {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                           y * surface->pitch)[x];
  }
  SurfacePtr surface;
  SDL_Renderer* renderer;
};

// A rectangle's right and bottom edges are outside it: one at x 10 with width 5 holds columns 10
// to 14. An empty list holds no pixel.
bool Inside(const std::vector<SDL_Rect>& rects, int x, int y) {
  const SDL_Point p{x, y};
  for (const SDL_Rect& r : rects)
    if (SDL_PointInRect(&p, &r)) return true;
  return false;
}

class DrawnChanges : public RenderFixture {
 protected:
  DrawnChanges() {
    WriteSprite("disc", kDiscSvg);
    WriteSprite("quads", kQuadsSvg);
    WriteSprite("square", kSquareSvg);
    WriteSprite("card", kCardSvg);
    sky = &Sprite("Sky", "square", {0, 0});
    sky->transform().SetLocalScale({8, 14});
    sky->color = {0.6f, 0.8f, 1, 1};
    mover = &Sprite("Mover", "disc", {-3, 2});
    grower = &Sprite("Grower", "quads", {1, -1});
    grower->maskInteraction = SpriteMaskInteraction::VisibleOutsideMask;
    // This sprite is not moved by Step; it changes because the mask slides across it, so a change
    // has to be noticed through the mask alone.
    inside = &Sprite("Inside", "disc", {1.5f, -1.2f});
    inside->maskInteraction = SpriteMaskInteraction::VisibleInsideMask;
    inside->transform().SetLocalScale({2, 2});
    faded = &Sprite("Faded", "square", {-1, -3});
    mask = &scene.CreateObject("Mask").AddComponent<SpriteMask>();
    mask->sprite = "square";
    mask->transform().SetPosition({1.2f, -1});
    mask->transform().SetLocalScale({0.6f, 0.6f});

    ink = &scene.CreateObject("Ink").AddComponent<LineRenderer>();
    ink->startWidth = ink->endWidth = 0.3f;
    ink->startColor = ink->endColor = {0.17f, 0.18f, 0.26f, 1};
    // A single point to begin with; Step lengthens the line from here.
    ink->SetPositions({{-3, -5}});
    hint = &scene.CreateObject("Hint").AddComponent<LineRenderer>();
    hint->startWidth = hint->endWidth = 0.4f;
    hint->startColor = hint->endColor = {1, 1, 1, 0.6f};
    hint->SetPositions({{-2, 4}, {0, 5}, {2, 4}});
    label = &scene.CreateObject("Label").AddComponent<TextRenderer>();
    label->transform().SetPosition({2, 3});

    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().sizeDelta = {720, 1280};
    canvas.AddComponent<Canvas>();
    bar = &Image(canvas, "Bar", "quads", {0, 560}, {400, 60});
    dial = &Image(canvas, "Dial", "quads", {-250, 400}, {120, 120});
    dial->fillMethod = FillMethod::Radial360;
    plain = &Image(canvas, "Plain", "", {0, -500}, {100, 40});
    plain->color = {0.2f, 0.7f, 0.3f, 0.8f};
    turning = &Image(canvas, "Turning", "disc", {250, 400}, {100, 100});
    button = &turning->object().AddComponent<Button>();
    pulse = &Image(canvas, "Pulse", "quads", {0, -300}, {160, 160});
    // The pulse is the one image that Step does not set: its motion comes from the animator as
    // RunFrame passes time.
    auto& animator = pulse->object().AddComponent<Animator>();
    AnimationState beat;
    beat.name = "beat";
    beat.scalePulse = AnimationState::Wave{0.2f, 0.7f};
    beat.wobble = AnimationState::Wave{6, 1.3f};
    animator.states = {beat};
    animator.Play("beat");
    Object& counter = scene.CreateObject("Count", &canvas.transform());
    auto& counterRect = counter.AddComponent<RectTransform>();
    counterRect.sizeDelta = {300, 80};
    counterRect.anchoredPosition = {0, -600};
    count = &counter.AddComponent<Text>();
    // Over the mover's path, and over part of the dial.
    card = &Image(canvas, "Card", "card", {-180, 180}, {360, 360});
  }

  SpriteRenderer& Sprite(const std::string& name, const std::string& svg, Vec2 at) {
    auto& sprite = scene.CreateObject(name).AddComponent<SpriteRenderer>();
    sprite.sprite = svg;
    sprite.transform().SetPosition(at);
    return sprite;
  }
  // The return type is qualified because inside this class the plain name Image means this method,
  // not the component.
  engine::Image& Image(Object& canvas, const std::string& name, const std::string& svg, Vec2 at, Vec2 size) {
    Object& object = scene.CreateObject(name, &canvas.transform());
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.anchoredPosition = at;
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = svg;
    return image;
  }

  // Frame `t` of a scene in which something of every kind moves, turns, grows, fades,
  // appears or goes, at its own pace.
  void Step(int t) {
    const float f = static_cast<float>(t);
    // Away for frames 24 to 30, so the largest sprite goes and returns. The card is up for frames
    // 8 to 29, so the two absences meet only in frame 30.
    sky->SetEnabled(t < 24 || t > 30);
    mover->transform().SetPosition({-3 + 0.037f * f, 2 + 0.011f * f});
    mover->transform().SetLocalRotation(7 * f);
    grower->transform().SetLocalScale({1 + 0.03f * f, 1 + 0.02f * f});
    mask->transform().SetPosition({1.2f - 0.02f * f, -1});
    // Alpha climbs from 0.4 to 0.985 at frame 39, so what lies behind shows through in every
    // frame.
    faded->color = {1, 0.3f + 0.02f * f, 0.3f, 0.4f + 0.015f * f};
    if (t % 2 == 0)
      ink->SetPositions([&] {
        // A copy of the line so far, with one point added every second frame. At t = 0 the new
        // point is (-3, -5), the same as the constructor's, so the line first has two points in
        // one place.
        auto points = ink->positions();
        points.push_back({-3 + 0.2f * f, -5 + 0.15f * std::sin(f)});
        return points;
      }());
    hint->transform().SetPosition({0.05f * f, 0});
    if (t % 3 == 0) hint->endColor.a = 0.6f - 0.01f * f;
    label->text = std::to_string(t / 5);
    bar->SetFillAmount(1 - 0.02f * f);
    // From empty at t = 0 to 0.99 at t = 33; from t = 34 on, the amount passed is above 1.
    dial->SetFillAmount(0.03f * f);
    plain->GetComponent<RectTransform>()->anchoredPosition = {-200 + 9.3f * f, -500};
    turning->transform().SetLocalRotation(3 * f);
    button->interactable = t % 7 != 3;
    count->text = t % 4 == 0 ? "" : "count " + std::to_string(t);
    card->object().SetActive(t >= 8 && t < 30);
    // Comes after the edits, so the frame runs on the state just set.
    RunFrame(scene, 1 / 60.0f);
  }
  void Compare(int width, int height) {
    Output changes(width, height), whole(width, height);
    SceneRenderer changing(changes.renderer, def), drawing(whole.renderer, def);
    // The previous frame as drawn whole, row by row. It is empty in the first frame, which is
    // therefore checked only for unlike pixels.
    std::vector<Uint32> before;
    for (int t = 0; t < 40; ++t) {
      SCOPED_TRACE(testing::Message() << "frame " << t);
      Step(t);
      // Both renderers draw the scene between the same two Steps, so a differing pixel comes from
      // the way of drawing and not from the scene.
      const std::vector<SDL_Rect> changed = changing.DrawChanges(scene);
      drawing.Draw(scene);
      int differ = 0, outside = 0;
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const Uint32 pixel = whole.At(x, y);
          differ += changes.At(x, y) != pixel;
          // The index follows the order in which before is filled below: at width 360, pixel (5,
          // 2) is entry 725.
          if (!before.empty() && before[static_cast<size_t>(y * width + x)] != pixel &&
              !Inside(changed, x, y))
            ++outside;
        }
      EXPECT_EQ(differ, 0) << "pixels unlike the frame drawn whole";
      EXPECT_EQ(outside, 0) << "pixels changed outside the rectangles named";
      before.clear();
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) before.push_back(whole.At(x, y));
    }
  }

  SpriteRenderer *sky, *mover, *grower, *inside, *faded;
  SpriteMask* mask;
  LineRenderer *ink, *hint;
  TextRenderer* label;
  engine::Image *bar, *dial, *plain, *turning, *pulse, *card;
  Button* button;
  Text* count;
};

// Exactly half the canvas's 720 by 1280, so the picture fills the output.
TEST_F(DrawnChanges, AreTheFramesDrawnWhole) { Compare(360, 640); }

// The height is the tighter fit: 620 / 1280 is about 0.484, which makes 720 units some 349 of the
// 400 pixels wide and leaves the rest to the bars. Edges then often fall between pixels.
TEST_F(DrawnChanges, AreTheFramesDrawnWholeBetweenLetterboxBars) { Compare(400, 620); }

TEST_F(DrawnChanges, ADrawingThatMovesUnderAnOpaqueCardChangesNothingShown) {
  // Its animator would change the picture in every frame, and the empty lists expected below would
  // not come.
  pulse->object().SetActive(false);
  Output output(360, 640);
  SceneRenderer changing(output.renderer, def);
  RunFrame(scene, 1 / 60.0f);
  // The first drawing puts down the whole picture; its rectangles do not matter here.
  changing.DrawChanges(scene);
  for (int t = 1; t < 5; ++t) {
    // Goes from -2.95 to -2.8, small enough steps to stay behind the card, which is active from
    // the start because Step is not called.
    mover->transform().SetPosition({-3 + 0.05f * static_cast<float>(t), 2});
    RunFrame(scene, 1 / 60.0f);
    EXPECT_TRUE(changing.DrawChanges(scene).empty()) << "frame " << t;
  }
  // The card covers only the left half of the canvas, so the sprite now appears to the right of
  // it.
  mover->transform().SetPosition({3, 2});
  RunFrame(scene, 1 / 60.0f);
  EXPECT_FALSE(changing.DrawChanges(scene).empty()) << "out from under the card";
}

}  // namespace
}  // namespace engine
