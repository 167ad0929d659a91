/*
 * Draws a sprite with an Animator and reads pixels back to see that the current pose reaches the
 * picture. A state's frame replaces the sprite only while that state plays, and its scale and
 * offset change the drawing while the object's transform keeps its values.
 */
#include <gtest/gtest.h>

#include "engine/app/frame.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine {
namespace {

constexpr SDL_Color kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

// A 40 × 40 red sprite at (1, 2) with an animator whose states are set per test.
class AnimatedSprite : public RenderFixture {
 protected:
  AnimatedSprite() {
    WriteSprite("red", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<rect width="40" height="40" fill="#ff0000"/></svg>)");
    WriteSprite("blue", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
<rect width="40" height="40" fill="#0000ff"/></svg>)");
    Object& object = scene.CreateObject("Dog");
    object.transform().SetPosition({1, 2});
    object.AddComponent<SpriteRenderer>().sprite = "red";
    animator = &object.AddComponent<Animator>();
  }

  Animator* animator = nullptr;
  const SDL_Point centre = PixelOf({1, 2});
};

TEST_F(AnimatedSprite, AFrameSwapDrawsTheOtherSpriteUntilTheStateEnds) {
  AnimationState swap;
  swap.name = "swap";
  swap.frames = {"blue"};
  animator->states = {swap};

  Render();
  EXPECT_TRUE(SameColor(At(centre), kRed)) << "no state playing";
  animator->Play("swap");
  Render();
  Save("animated-swap");
  EXPECT_TRUE(SameColor(At(centre), kBlue));
  // A state without a definition supplies no frame, so the renderer's own sprite shows again.
  animator->Play("undefined");
  Render();
  EXPECT_TRUE(SameColor(At(centre), kRed));
}

TEST_F(AnimatedSprite, APoseMovesAndScalesTheDrawingButNotTheTransform) {
  AnimationState kick;
  kick.name = "kick";
  // Equal ends keep the scale at 2 at any time, so only the shake depends on the clock.
  kick.grow = AnimationState::Ramp{2, 2};
  kick.shake = AnimationState::Wave{0.5f, 1};
  animator->states = {kick};
  animator->Play("kick");
  // Longer than the frame below, so no fixed step runs in it.
  scene.time.fixedDeltaTime = 1;
  engine::RunFrame(scene, 0.25f);  // a quarter period: half a unit (40 pixels) to the right

  Render();
  // 80 × 80 pixels around (centre.x + 40, centre.y).
  EXPECT_TRUE(SameColor(At(centre.x + 2, centre.y), kRed));
  // The doubled square reaches 80 pixels right of the centre and 40 above and below it. The
  // samples lie two pixels inside or outside its edges, clear of any blending there.
  EXPECT_TRUE(SameColor(At(centre.x + 78, centre.y + 38), kRed));
  EXPECT_TRUE(SameColor(At(centre.x - 2, centre.y), kBackground));
  EXPECT_TRUE(SameColor(At(centre.x + 82, centre.y), kBackground));
  EXPECT_EQ(animator->transform().position(), (Vec2{1, 2}));
  EXPECT_EQ(animator->transform().localScale(), (Vec2{1, 1}));
}

}  // namespace
}  // namespace engine
