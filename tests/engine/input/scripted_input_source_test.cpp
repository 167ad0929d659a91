#include "engine/input/scripted_input_source.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/input/input_script.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_input.h"
#include "tests/support/log_capture.h"

namespace engine {
namespace {

// A scene with a camera at the origin on the reference screen, run at 0.1 s a frame
// the way the frame loop runs: clock, input, then the rest of the frame.
class ScriptedInputTest : public ::testing::Test {
 protected:
  ScriptedInputTest() {
    Scene::SetActive(&scene);
    scene.time.fixedDeltaTime = 1;
    scene.CreateObject("Main Camera").AddComponent<Camera>();
  }
  void Play(const char* script) {
    source =
        std::make_unique<ScriptedInputSource>(InputScript::Parse(script, "input.txt").events(), "input.txt");
  }
  void Frame() {
    scene.time.BeginFrame(0.1f);
    input.BeginFrame();
    source->Poll(input, scene.time.time);
    input.PlaceWith(Camera::Main());
    engine::Tick(scene);
  }
  std::string PointerWord() const {
    return std::string(input.pointerDown() ? "D" : "") + (input.pointerHeld() ? "H" : "") +
           (input.pointerUp() ? "U" : "");
  }

  Scene scene;
  Input input;
  std::unique_ptr<ScriptedInputSource> source;
};

TEST_F(ScriptedInputTest, PointerPressesHoldsAndReleasesInTheScriptedFrames) {
  Play(
      "0.1 down 0 0\n"
      "0.2 move 4.5 8\n"
      "0.4 up\n"
      "0.5 down -4.5 -8\n"
      "0.5 up\n"
      "0.5 key space down\n"
      "0.6 key space up\n");
  struct Expected {
    std::string pointer;
    Vec2 position;
    bool spaceHeld;
  };
  const Expected frames[] = {
      {"DH", {360, 640}, false},  // 0.1
      {"H", {720, 1280}, false},  // 0.2
      {"H", {720, 1280}, false},  // 0.3
      {"U", {720, 1280}, false},  // 0.4
      {"DH", {0, 0}, true},       // 0.5: down and up at once
      {"U", {0, 0}, false},       // 0.6: the release held back from 0.5
      {"", {0, 0}, false},
  };
  for (const Expected& expected : frames) {
    Frame();
    SCOPED_TRACE(testing::Message() << "frame at " << scene.time.time);
    EXPECT_EQ(PointerWord(), expected.pointer);
    EXPECT_NEAR(input.pointerPosition().x, expected.position.x, 1e-3f);
    EXPECT_NEAR(input.pointerPosition().y, expected.position.y, 1e-3f);
    EXPECT_EQ(input.GetKey("space"), expected.spaceHeld);
  }
  EXPECT_TRUE(source->finished());
}

// Script positions are the world's as written, and reach the screen through the main
// camera; without a camera the press still comes, where the script put it in the world.
TEST_F(ScriptedInputTest, ScriptPositionsStayInTheWorldAndReachTheScreenThroughTheCamera) {
  Camera::Main()->transform().SetPosition({2, 3});
  Play("0.1 down 2.1 3.3\n");
  Frame();
  EXPECT_EQ(input.pointerWorld(), Vec2(2.1f, 3.3f));
  EXPECT_NEAR(input.pointerPosition().x, 360 + 0.1f * 80, 1e-3f);
  EXPECT_NEAR(input.pointerPosition().y, 640 + 0.3f * 80, 1e-3f);

  Camera::Main()->SetEnabled(false);
  Play(
      "0 up\n"
      "0.3 down 1 1\n");
  Frame();
  Frame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerWorld(), Vec2(1, 1));
  EXPECT_NEAR(input.pointerPosition().x, 368, 1e-3f);
}

TEST_F(ScriptedInputTest, TapClicksTheNamedButton) {
  UIInput ui(scene);
  Object& canvas = scene.CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Object& retry = scene.CreateObject("Retry", &canvas.transform());
  retry.AddComponent<RectTransform>();
  int clicks = 0;
  retry.AddComponent<Button>().onClick.push_back([&] { ++clicks; });

  Play(
      "0.2 tap Retry\n"
      "0.3 tap Canvas/Retry\n");
  const auto tap = [&](const std::string& name) {
    return ui.ClickNamed(name) != UIInput::TapOutcome::Unknown;
  };
  source->SetTapHandler(tap);
  Frame();
  EXPECT_EQ(clicks, 0);
  Frame();
  EXPECT_EQ(clicks, 1);
  Frame();
  EXPECT_EQ(clicks, 2);

  Play("0 tap Retry\n");
  test_support::LogCapture log;
  Frame();
  EXPECT_EQ(log.lines, (std::vector<std::string>{"input script line 1: nothing takes the tap on 'Retry'"}));
  EXPECT_EQ(clicks, 2);

  // A hidden button is only refused; a name that no button has stops the script.
  Play(
      "0 tap Retry\n"
      "0 tap Retyr\n");
  source->SetTapHandler(tap);
  retry.SetActive(false);
  try {
    Frame();
    FAIL() << "the unknown name is refused";
  } catch (const InputScriptError& e) {
    EXPECT_STREQ(e.what(), "input.txt:2: no button is named 'Retyr'");
  }
  EXPECT_EQ(clicks, 2);

  // The name is the script's: shown escaped and cut, so that it cannot reach the terminal
  // as a control sequence nor flood it.
  Play(("0 tap \x1b]0;owned\x07" + std::string(100, 'R') + "\n").c_str());
  source->SetTapHandler(tap);
  try {
    Frame();
    FAIL() << "the unknown name is refused";
  } catch (const InputScriptError& e) {
    EXPECT_STREQ(e.what(),
                 "input.txt:1: no button is named '\\x1b]0;owned\\x07RRRRRRRRRRRRRRRRRRRRRRRRRRRRRR...'");
  }
}

}  // namespace
}  // namespace engine
