// The survey finds every sprite a scene can show, shown or not, at the size it is drawn on
// the reference screen: sprite renderers by their scale and the camera's view, the frames
// of their animations at their largest, UI images by their rectangle.
#include "engine/render/sdl/sprite_survey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/sprite_sizes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"

namespace engine {
namespace {

using ::testing::UnorderedElementsAre;

class SpriteSurveyTest : public RenderFixture {
 protected:
  SpriteSurveyTest() {
    SpriteSizes::Register("dog", {100, 50});
    SpriteSizes::Register("dog_jump", {100, 60});
    SpriteSizes::Register("card", {10, 10});
  }
  ~SpriteSurveyTest() override { SpriteSizes::Clear(); }
};

TEST_F(SpriteSurveyTest, FindsEachSpriteAtTheSizesItIsDrawnAt) {
  Object& level = scene.CreateObject("Level");
  level.transform().SetLocalScale({0.5f, 0.5f});
  Object& dog = scene.CreateObject("Dog", &level.transform());
  dog.transform().SetLocalScale({-2, 2});  // mirrored: the same size
  dog.SetActive(false);
  dog.AddComponent<SpriteRenderer>().sprite = "dog";
  AnimationState jump;
  jump.frames = {"dog_jump"};
  jump.grow = AnimationState::Ramp{1, 1.5f};
  dog.AddComponent<Animator>().states = {jump};
  Object& twin = scene.CreateObject("Twin", &level.transform());
  twin.transform().SetLocalScale({2, 2});
  twin.AddComponent<SpriteRenderer>().sprite = "dog";

  Object& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<RectTransform>().sizeDelta = {720, 1280};
  canvas.AddComponent<Canvas>();
  Object& card = scene.CreateObject("Card", &canvas.transform());
  card.AddComponent<RectTransform>().sizeDelta = {300, 200};
  card.AddComponent<Image>().sprite = "card";
  card.SetActive(false);

  // A camera showing 16 units draws 80 reference pixels a unit, a sprite's own scale.
  SpriteSurvey survey(8);
  survey.AddScene(scene);
  EXPECT_THAT(survey.uses(),
              UnorderedElementsAre(SpriteUse{"dog", {100, 50}}, SpriteUse{"dog", {150, 75}},
                                   SpriteUse{"dog_jump", {150, 90}}, SpriteUse{"card", {300, 200}}));

  // A camera showing twice as much draws everything half as large.
  SpriteSurvey wider(16);
  wider.AddTree(twin);
  EXPECT_THAT(wider.uses(), UnorderedElementsAre(SpriteUse{"dog", {50, 25}}));
}

}  // namespace
}  // namespace engine
