/*
 * Checks how a camera converts between screen pixels, viewport fractions and world points, and
 * which camera Camera::Main picks. The conversions depend on the camera's transform, its
 * orthographicSize and the shared screen size. The choice of main camera depends on the active
 * scene, on each camera being enabled on an active object, and on depth. Both the screen size and
 * the active scene are global, so the fixture and the tests set them explicitly.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "tests/support/log_capture.h"
#include "tests/support/scoped_screen_size.h"
#include "tests/support/vec_near.h"

namespace engine {
namespace {

using test_support::Near;

// A scene with one camera; the screen goes back to the reference size afterwards.
class CameraTest : public ::testing::Test {
 protected:
  CameraTest() {
    Scene::SetActive(&scene);
    camera = &scene.CreateObject("Main Camera").AddComponent<Camera>();
  }

  // Declared first and so destroyed last, after the scene and its camera.
  test_support::ScopedScreenSize screen;
  Scene scene;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ReferenceScreenShowsSixteenUnitsCentredOnTheCamera) {
  struct Case {
    Vec2 screen, viewport, world;
  };
  // Sixteen units over 1280 pixels make 80 pixels a unit, with the screen's origin at the bottom
  // left. So (540, 320) is (540 - 360) / 80 = 2.25 units right of the centre and (320 - 640) / 80
  // = -4 units from it vertically; as fractions of the screen it is 0.75 and 0.25.
  const Case cases[] = {
      {{360, 640}, {0.5f, 0.5f}, {0, 0}},
      {{720, 1280}, {1, 1}, {4.5f, 8}},
      {{0, 0}, {0, 0}, {-4.5f, -8}},
      {{0, 1280}, {0, 1}, {-4.5f, 8}},
      {{540, 320}, {0.75f, 0.25f}, {2.25f, -4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "screen (" << c.screen.x << ", " << c.screen.y << ")");
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(c.screen), c.world));
    EXPECT_TRUE(Near(camera->WorldToScreenPoint(c.world), c.screen));
    EXPECT_TRUE(Near(camera->ScreenToViewportPoint(c.screen), c.viewport));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(c.viewport), c.world));
    EXPECT_TRUE(Near(camera->WorldToViewportPoint(c.world), c.viewport));
  }
}

TEST_F(CameraTest, ViewFollowsTheCameraAndTheScreenAspect) {
  // A taller phone keeps the 16-unit height and narrows the width.
  Screen::SetSize(1080, 2340);
  camera->transform().SetPosition({3, -2});
  camera->orthographicSize = 5;
  // orthographicSize is half the visible height, so half the width is that times the aspect, here
  // about 2.31 units.
  const float halfWidth = 5.0f * 1080 / 2340;
  EXPECT_TRUE(Near(camera->ScreenToWorldPoint({540, 1170}), Vec2(3, -2)));
  EXPECT_TRUE(Near(camera->ScreenToWorldPoint({1080, 2340}), Vec2(3 + halfWidth, 3)));

  // A camera turned a quarter left sees the world's up at the screen's right.
  camera->transform().SetRotation(90);
  // The middle of the right edge lies halfWidth along the camera's own x axis, which now points up
  // in the world: y is -2 + 2.31, about 0.31.
  EXPECT_TRUE(Near(camera->ScreenToWorldPoint({1080, 1170}), Vec2(3, -2 + halfWidth)));
}

TEST_F(CameraTest, ConversionsRoundTripUnderAMovedTurnedCamera) {
  Screen::SetSize(800, 1200);
  Object& rig = scene.CreateObject("rig");
  rig.transform().SetLocalScale({3, 3});  // a camera's scale never changes what it sees
  camera->transform().SetParent(&rig.transform(), false);
  // The rig is moved after parenting, so the camera must pick up its place from its parent.
  rig.transform().SetPosition({-7, 11});
  camera->transform().SetLocalRotation(-33);
  for (Vec2 world : {Vec2{0, 0}, Vec2{-7, 11}, Vec2{2.5f, -40}, Vec2{-9.75f, 13.1f}}) {
    EXPECT_TRUE(Near(camera->ScreenToWorldPoint(camera->WorldToScreenPoint(world)), world));
    EXPECT_TRUE(Near(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(world)), world));
  }
  // Round trips would also pass if both directions shared the same error, so one point is fixed:
  // the camera's own position is the centre of the 800 x 1200 screen, however the camera is
  // turned.
  EXPECT_TRUE(Near(camera->WorldToScreenPoint({-7, 11}), Vec2(400, 600)));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOfTheActiveScene) {
  Object& hidden = scene.CreateObject("hidden");
  hidden.AddComponent<Camera>();
  // This camera stays enabled but its object is inactive, which rules it out just as disabling
  // does.
  hidden.SetActive(false);
  camera->SetEnabled(false);
  Camera& second = scene.CreateObject("second").AddComponent<Camera>();
  Camera& third = scene.CreateObject("third").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &third);
  third.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);

  // Enabled again, so that the null results below come from the choice of scene and not from a
  // lack of usable cameras.
  camera->SetEnabled(true);
  Scene other;
  Scene::SetActive(&other);
  EXPECT_EQ(Camera::Main(), nullptr) << "only the active scene's cameras count";
  // Also drops the reference to `other` before that local scene is destroyed.
  Scene::SetActive(nullptr);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, TheDeepestEnabledCameraIsMainAndTheOneBeforeComesBackWithoutIt) {
  Camera& level = scene.CreateObject("Level Camera").AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), camera) << "equal depths: the first enabled";
  // A greater depth wins over having been created earlier.
  level.depth = 1;
  EXPECT_EQ(Camera::Main(), &level);
  Camera& shallow = scene.CreateObject("Shallow").AddComponent<Camera>();
  shallow.depth = -1;
  EXPECT_EQ(Camera::Main(), &level);
  level.object().SetActive(false);
  EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(CameraTest, ScreenRefusesSizesWithoutArea) {
  test_support::LogCapture log;
  // Each call has one bad side, and either is enough: the size stays as it was and each refusal
  // logs one line.
  Screen::SetSize(0, 1280);
  Screen::SetSize(720, -5);
  EXPECT_EQ(Screen::Size(), Vec2(720, 1280));
  EXPECT_EQ(log.lines.size(), 2u);
  EXPECT_TRUE(log.Contains("screen size 0 x 1280 refused: both sides must be positive"));
}

}  // namespace
}  // namespace engine
