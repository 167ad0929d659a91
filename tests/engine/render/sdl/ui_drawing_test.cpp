/*
 * Draws canvases with images, texts and buttons through the scene renderer and checks the result
 * by pixel colour, by the box of drawn pixels, or by whether a redraw was needed. The fixture
 * builds one canvas the size of the reference screen, and the helpers hang centred elements on it
 * or on another canvas. A test then changes a component and calls Render again, so several looks
 * of the same element are compared in one scene. Positions follow from the screen's centre at 360,
 * 640, with y growing upwards in the layout and downwards in pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_input.h"
#include "render_fixture.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

// A canvas filling the reference screen; elements are centred boxes on it.
class UiDrawing : public RenderFixture {
 protected:
  // `scene` belongs to the base class and is already built when AddCanvas runs in this initialiser
  // list.
  UiDrawing() : canvas(AddCanvas("Canvas")) { WriteSprite("quads", kQuadsSvg); }

  Canvas& AddCanvas(const std::string& name) {
    Object& object = scene.CreateObject(name);
    object.AddComponent<RectTransform>().sizeDelta = {720, 1280};
    return object.AddComponent<Canvas>();
  }
  // Without `on` the element becomes a child of the fixture's own canvas.
  Object& AddElement(const std::string& name, Vec2 size, Canvas* on = nullptr) {
    Object& object = scene.CreateObject(name, &(on ? on : &canvas)->transform());
    object.AddComponent<RectTransform>().sizeDelta = size;
    return object;
  }
  Image& AddImage(const std::string& name, Vec2 size, Color color, Canvas* on = nullptr) {
    auto& image = AddElement(name, size, on).AddComponent<Image>();
    image.color = color;
    return image;
  }
  // The drawn box in the rows around the middle of the frame.
  SDL_Rect DrawnBounds() const { return RenderFixture::DrawnBounds(500, 780); }

  // Refers to a component the scene owns, so the canvas object must stay in the scene for the
  // whole test.
  Canvas& canvas;
};

TEST_F(UiDrawing, FillCutsTheImageWithoutSqueezingIt) {
  // The box covers output pixels 160..560 across and 440..840 down.
  struct Probe {
    int x, y;
    SDL_Color color;
  };
  struct Case {
    const char* what;
    FillMethod method;
    float amount;
    const char* sprite;
    std::vector<Probe> probes;
  };
  // The probes tell cutting from squeezing. Half of `quads` from the left keeps 160..360 and its
  // colour boundary stays at 360, so x = 340 is still red; squeezed, the boundary would move to
  // 260 and 340 would be blue. In the same way row 660 would show the top quarters if the lower
  // half held the whole sprite. The sweep runs clockwise from the top: a quarter fills the top
  // right, and three quarters leave only the top left empty.
  const Case cases[] = {
      {"half from the left", FillMethod::Horizontal, 0.5f, "", {{260, 640, kGreen}, {460, 640, kBackground}}},
      {"a quarter from the bottom",
       FillMethod::Vertical,
       0.25f,
       "",
       {{360, 800, kGreen}, {360, 700, kBackground}}},
      {"sprite cut, not squeezed",
       FillMethod::Horizontal,
       0.5f,
       "quads",
       {{340, 460, kRed}, {340, 820, kGreen}, {380, 460, kBackground}}},
      {"sprite from the bottom",
       FillMethod::Vertical,
       0.5f,
       "quads",
       {{200, 660, kGreen}, {520, 660, {255, 255, 0, 255}}, {200, 620, kBackground}}},
      {"a quarter sweep from the top",
       FillMethod::Radial360,
       0.25f,
       "",
       {{460, 540, kGreen}, {260, 540, kBackground}, {460, 740, kBackground}}},
      {"three quarters sweep",
       FillMethod::Radial360,
       0.75f,
       "",
       {{460, 740, kGreen}, {260, 740, kGreen}, {260, 540, kBackground}}},
      {"nothing at zero", FillMethod::Horizontal, 0, "", {{170, 640, kBackground}}},
  };
  // One image serves all cases, so each case sets method, amount, sprite and colour anew and
  // nothing carries over from the one before.
  Image& image = AddImage("Bar", {400, 400}, {1, 1, 1, 1});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    image.fillMethod = c.method;
    image.SetFillAmount(c.amount);
    image.sprite = c.sprite;
    // White leaves the quarters of a sprite in their own colours, so the probes can tell them
    // apart; a plain box takes the green the probes expect.
    image.color = *c.sprite ? Color{1, 1, 1, 1} : Color{0, 1, 0, 1};
    Render();
    for (const Probe& p : c.probes) {
      SCOPED_TRACE(testing::Message() << "at " << p.x << ", " << p.y);
      EXPECT_TRUE(SameColor(At(p.x, p.y), p.color));
    }
  }
}

TEST_F(UiDrawing, TextSitsInItsRectangleByAlignment) {
  struct Case {
    TextAlignment alignment;
    int expectedLeft, expectedRight;  // -1: not checked
  };
  // The rectangle spans output pixels 60..660 across, 590..690 down.
  const Case cases[] = {{TextAlignment::MiddleLeft, 60, -1},
                        {TextAlignment::MiddleRight, -1, 660},
                        {TextAlignment::UpperCenter, -1, -1}};
  auto& text = AddElement("Label", {600, 100}).AddComponent<Text>();
  text.text = "Level 12";
  text.color = {0, 0, 0, 1};
  text.fontSize = 48;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.alignment));
    text.alignment = c.alignment;
    Render();
    // The rectangle holds edges, not a size: `w` is the largest x and `h` the largest y. The width
    // of the text is therefore w - x, and its middle (x + w) / 2.
    const SDL_Rect drawn = DrawnBounds();
    ASSERT_GE(drawn.w, drawn.x) << "no text drawn";
    EXPECT_GE(drawn.x, 60);
    EXPECT_LE(drawn.w, 660);
    EXPECT_GE(drawn.y, 590);
    EXPECT_LE(drawn.h, 690);
    EXPECT_GT(drawn.w - drawn.x, 100) << "8 letters of 48 pixels";
    if (c.expectedLeft >= 0) {
      EXPECT_NEAR(drawn.x, c.expectedLeft, 8);
    }
    if (c.expectedRight >= 0) {
      EXPECT_NEAR(drawn.w, c.expectedRight, 8);
    }
    if (c.alignment == TextAlignment::UpperCenter) {
      EXPECT_NEAR((drawn.x + drawn.w) / 2, 360, 4);
      // Within 20 pixels of the rectangle's top edge at 590, so the text hangs from the top and is
      // not centred on row 640.
      EXPECT_LT(drawn.y, 610);
    }
  }
  Save("text");
}

// A card popping in scales its labels with it: the letters are as much smaller as the card,
// around the same middle, and set at that size (no texture squeezed: the strokes stay whole).
TEST_F(UiDrawing, TextScalesWithEveryParent) {
  // Only the card is scaled below; the label keeps its own scale and font size, so a change in its
  // letters must come from the parent.
  Object& card = AddElement("Card", {600, 200});
  Object& label = scene.CreateObject("Title", &card.transform());
  label.AddComponent<RectTransform>().sizeDelta = {600, 200};
  auto& text = label.AddComponent<Text>();
  text.text = "DOG SHOP";
  text.color = {0, 0, 0, 1};
  text.fontSize = 80;

  card.transform().SetLocalScale({1, 1});
  Render();
  // The text at scale 1 is measured and not assumed, so the checks below hold for whatever widths
  // the font gives. At 0.5 the drawn box must be half of this one, give or take 4 pixels.
  const SDL_Rect whole = DrawnBounds();
  const int wholeWidth = whole.w - whole.x, wholeHeight = whole.h - whole.y;
  ASSERT_GT(wholeWidth, 250) << "eight letters of 80 pixels";
  for (const float scale : {0.5f, 0.25f}) {
    SCOPED_TRACE(scale);
    card.transform().SetLocalScale({scale, scale});
    Render();
    const SDL_Rect drawn = DrawnBounds();
    ASSERT_GE(drawn.w, drawn.x) << "no text drawn";
    EXPECT_NEAR(drawn.w - drawn.x, wholeWidth * scale, 4);
    EXPECT_NEAR(drawn.h - drawn.y, wholeHeight * scale, 4);
    // Dividing by 2.0 keeps the half pixel that integer division would drop from the middle.
    EXPECT_NEAR((drawn.x + drawn.w) / 2.0, (whole.x + whole.w) / 2.0, 3);
    EXPECT_NEAR((drawn.y + drawn.h) / 2.0, (whole.y + whole.h) / 2.0, 3);
  }
  card.transform().SetLocalScale({0, 0});
  Render();
  // With no pixel drawn the largest x is below the smallest, which is how DrawnBounds reports an
  // empty box.
  EXPECT_LT(DrawnBounds().w, DrawnBounds().x) << "a card at scale 0 shows no text";
}

TEST_F(UiDrawing, MissingFontLogsOnceAndDrawsNoText) {
  // Render draws with `def`, so the font path has to be changed before it is called.
  def.fontFile = spriteFolder / "no-such-font.ttf";
  auto& text = AddElement("Label", {600, 100}).AddComponent<Text>();
  text.text = "Hi";
  text.color = {0, 0, 0, 1};
  // The capture starts before Render, since the message is expected while the frame is drawn.
  test_support::LogCapture log;
  Render();
  EXPECT_EQ(std::count_if(
                log.lines.begin(), log.lines.end(),
                [](const std::string& line) { return line.find("no-such-font.ttf") != std::string::npos; }),
            1);
  EXPECT_LT(DrawnBounds().w, 0);
}

TEST_F(UiDrawing, PressedButtonDarkensItsImage) {
  Image& image = AddImage("Replay", {200, 200}, {1, 1, 1, 1});
  image.object().AddComponent<Button>();
  UIInput input(scene);
  // The image covers 260..460 across and 540..740 down, so the pointer lands in its middle. The
  // press must still be held during the Render that follows for the dark look to show.
  input.PointerDown({360, 640});
  Render();
  // A white image shows the pressed tint itself: 191 of 255 is about three quarters. The release
  // below must bring back the full 255.
  EXPECT_TRUE(SameColor(At(360, 640), {191, 191, 191, 255}));
  input.PointerUp({360, 640});
  Render();
  EXPECT_TRUE(SameColor(At(360, 640), {255, 255, 255, 255}));
}

// A button that cannot be pressed looks it; a turned image is drawn turned; an animator
// poses an image as it poses a sprite; a PNG made by the game is a sprite too.
TEST_F(UiDrawing, DisabledTurnedPosedAndPictureImages) {
  // At rest the box spans 260..460 across and 590..690 down, with the red quarter at its top left.
  // Turned by 90 degrees it spans 310..410 and 540..740, which leaves x = 300 outside.
  Image& image = AddImage("Next", {200, 100}, {1, 1, 1, 1});
  image.sprite = "quads";
  Button& button = image.object().AddComponent<Button>();
  button.interactable = false;
  // The tint multiplies the sprite's colour: red 255 × 0.5 gives 128, while green and blue stay 0.
  button.disabledColor = {0.5f, 0.5f, 0.5f, 1};
  Render();
  EXPECT_TRUE(SameColor(At(300, 610), {128, 0, 0, 255})) << "the red quarter, dimmed";
  // Must be undone before the next checks, which expect the undimmed colours.
  button.interactable = true;

  image.transform().SetLocalRotation(90);  // a quarter turn counter-clockwise
  Render();
  EXPECT_TRUE(SameColor(At(340, 560), kBlue)) << "the top right quarter turned to the top left";
  EXPECT_TRUE(SameColor(At(300, 640), kBackground)) << "the turned box is narrow";
  image.transform().SetLocalRotation(360);
  Render();
  EXPECT_TRUE(SameColor(At(300, 610), kRed)) << "a full turn is no turn";

  auto& animator = image.object().AddComponent<Animator>();
  AnimationState state;
  state.name = "big";
  // Both ends of the ramp are 2, so the size does not depend on how long the state has played and
  // no frame has to run before Render. The box grows to 160..560 by 540..740, and the probe at
  // 180, 560 lies outside the resting box.
  state.grow = AnimationState::Ramp{2, 2};
  animator.states = {state};
  animator.Play("big");
  Render();
  EXPECT_TRUE(SameColor(At(180, 560), kRed)) << "grown to twice its size about its centre";
  // Ends the pose, so the picture below is checked in the image's own 200 × 100 box again.
  animator.SetEnabled(false);

  SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 0, 255, 0, 255));
  const auto png = spriteFolder / "made.png";
  SavePng(picture.get(), png);
  // The sprite is named here by the full path of the PNG, unlike the bare names used for SVG files
  // in the sprite folder.
  image.sprite = png.string();
  Render();
  EXPECT_TRUE(SameColor(At(270, 600), kGreen));
  EXPECT_TRUE(SameColor(At(450, 680), kGreen)) << "stretched over the whole rectangle";
}

// A frame is drawn again when an image turns, takes another pose or another look for its
// button, and not when nothing changed.
TEST_F(UiDrawing, ATurnAPoseOrADisabledLookIsANewFrame) {
  Image& image = AddImage("Gear", {100, 100}, {1, 1, 1, 1});
  image.sprite = "quads";
  Button& button = image.object().AddComponent<Button>();
  auto& animator = image.object().AddComponent<Animator>();
  AnimationState pulse;
  pulse.name = "pulse";
  pulse.scalePulse = AnimationState::Wave{0.1f, 1};
  animator.states = {pulse};
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888));
  // The painter draws through this renderer, so it lives in the inner block and is gone before
  // SDL_DestroyRenderer runs.
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
  {
    SceneRenderer painter(renderer, def);
    // The first frames make the sprite's textures, which counts as a change of their own.
    for (int settle = 0; settle < 3; ++settle) painter.DrawIfChanged(scene);
    EXPECT_FALSE(painter.DrawIfChanged(scene));
    // Gives the answer of the first draw after a change, then draws three times more so that
    // textures made for the new look settle and are not taken for the next change.
    const auto changed = [&] {
      const bool drawn = painter.DrawIfChanged(scene);
      for (int settle = 0; settle < 3; ++settle) painter.DrawIfChanged(scene);
      return drawn;
    };
    image.transform().SetLocalRotation(30);
    EXPECT_TRUE(changed()) << "turned";
    button.interactable = false;
    EXPECT_TRUE(changed()) << "disabled";
    animator.Play("pulse");
    // Runs the scene for one step of 0.25 so that the animator moves on from the start of its
    // state before the painter compares.
    RunFrame(scene, 0.25f);
    EXPECT_TRUE(changed()) << "posed";
    // No frame has run since the pose was drawn, so a playing animator alone must not cause a
    // redraw.
    EXPECT_FALSE(painter.DrawIfChanged(scene));
  }
  SDL_DestroyRenderer(renderer);
}

TEST_F(UiDrawing, CanvasesByOrderNestedOrNotOverTheWorldAndOnlyWhatIsShown) {
  WriteSprite("square", kSquareSvg);
  auto& sprite = scene.CreateObject("Sprite").AddComponent<SpriteRenderer>();
  sprite.sprite = "square";
  // The sprite is in the world at the same centre as the images. Even on a layer named like the
  // interface it must stay under the canvases, or the centre would be white.
  sprite.sortingLayer = "UI";
  Canvas& front = AddCanvas("Front");
  front.sortingOrder = 1;
  AddImage("Red", {100, 100}, {1, 0, 0, 1}, &front);
  // Created after the red image yet expected beneath it, since canvas order decides before
  // creation order. Its edge is 100 from the centre and the red one's 50, so 80 shows blue and 120
  // the background.
  AddImage("Blue", {200, 200}, {0, 0, 1, 1});  // on the first canvas, drawn first
  // This and the disabled image below sit at the centre and come after the red one on the same
  // canvas, so either would turn the centre pixel green if it were drawn.
  Image& hidden = AddImage("Hidden", {40, 40}, {0, 1, 0, 1}, &front);
  hidden.object().SetActive(false);
  Image& disabled = AddImage("Disabled", {40, 40}, {0, 1, 0, 1}, &front);
  disabled.SetEnabled(false);
  // A canvas inside the first one keeps its own order (over a later sibling of it) and is
  // drawn once: its half-clear green lies once over the blue.
  Object& innerObject = scene.CreateObject("Inner", &canvas.transform());
  innerObject.AddComponent<RectTransform>().sizeDelta = {720, 1280};
  innerObject.AddComponent<Canvas>().sortingOrder = 2;
  Image& inner = AddImage("Green", {100, 20}, {0, 1, 0, 0.5f});
  // AddImage placed the green image on the first canvas; moving it here puts it under the inner
  // canvas and its order of 2.
  inner.transform().SetParent(&innerObject.transform(), false);
  Image& cover = AddImage("Cover", {60, 60}, {0, 0, 1, 1});
  // Both images go to the same place, row 640 + 400 = 1040, so that they overlap and their order
  // shows.
  inner.GetComponent<RectTransform>()->anchoredPosition =
      cover.GetComponent<RectTransform>()->anchoredPosition = {0, -400};
  Render();
  EXPECT_TRUE(SameColor(At(360, 640), kRed));
  EXPECT_TRUE(SameColor(At(360 + 80, 640), kBlue));
  EXPECT_TRUE(SameColor(At(360 + 120, 640), kBackground));
  // Half green over blue once gives 0, 128, 128; a second pass would give about 0, 191, 64.
  EXPECT_TRUE(SameColor(At(360, 1040), {0, 128, 128, 255}));
  // At 40 from the centre the cover, 30 to each side, has ended and the green, 50 to each side,
  // has not. It is mixed with the background: (191 + 0) / 2 is 96, (230 + 255) / 2 is 243 and 242
  // / 2 is 121.
  EXPECT_TRUE(SameColor(At(360 + 40, 1040), {96, 243, 121, 255}));

  // Puts the front canvas behind the first one, so the larger blue image now hides the red.
  front.sortingOrder = -1;
  Render();
  EXPECT_TRUE(SameColor(At(360, 640), kBlue));
}

}  // namespace
}  // namespace engine
