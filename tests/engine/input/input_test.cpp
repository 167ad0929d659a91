#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "tests/support/vec_near.h"

namespace engine {
namespace {

// One frame of the pointer as a short word: D pressed this frame, H held, U released.
std::string PointerWord(const Input& input) {
  return std::string(input.pointerDown() ? "D" : "") + (input.pointerHeld() ? "H" : "") +
         (input.pointerUp() ? "U" : "");
}

std::string KeyWord(const Input& input, std::string_view key) {
  return std::string(input.GetKeyDown(key) ? "D" : "") + (input.GetKey(key) ? "H" : "") +
         (input.GetKeyUp(key) ? "U" : "");
}

TEST(Input, EachPointerChangeGetsAFrameOfItsOwn) {
  // What a source feeds in each frame ('d' press, 'u' release), and what the game reads.
  const struct {
    const char* what;
    std::vector<std::string> fed, read;
  } cases[] = {
      {"press, hold, release", {"d", "", "u", ""}, {"DH", "H", "U", ""}},
      {"tap within a frame", {"du", "", ""}, {"DH", "U", ""}},
      {"two taps within a frame", {"dudu", "", "", "", ""}, {"DH", "U", "DH", "U", ""}},
      {"release and press again within a frame", {"d", "ud", ""}, {"DH", "U", "DH"}},
      {"a queued change waits for its turn", {"du", "d", "u", ""}, {"DH", "U", "DH", "U"}},
      {"a second press while held", {"d", "d", "u"}, {"DH", "H", "U"}},
      {"a release while up", {"u", "d", "uu", ""}, {"", "DH", "U", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Input input;
    std::vector<std::string> read;
    for (const std::string& frame : c.fed) {
      input.BeginFrame();
      for (char change : frame) change == 'd' ? input.PressPointer({1, 1}) : input.ReleasePointer();
      read.push_back(PointerWord(input));
    }
    EXPECT_EQ(read, c.read);
  }
}

TEST(Input, PositionsKeepTheirPlaceAmongWaitingChanges) {
  Input input;
  input.BeginFrame();
  input.PressPointer({10, 10});
  input.MovePointer({20, 20});
  input.ReleasePointer();
  input.MovePointer({30, 30});  // hover after the release: must not move the held stroke
  input.PressPointer({40, 40});
  EXPECT_EQ(input.pointerPosition(), Vec2(20, 20));
  input.BeginFrame();
  EXPECT_TRUE(input.pointerUp());
  EXPECT_EQ(input.pointerPosition(), Vec2(30, 30));
  input.BeginFrame();
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), Vec2(40, 40));
}

TEST(Input, KeysChangeOncePerFrameEachByName) {
  Input input;
  input.BeginFrame();
  input.PressKey("space");
  input.ReleaseKey("space");
  input.PressKey("space");
  input.PressKey("escape");  // another key does not wait behind space's release
  input.PressPointer({5, 5});
  input.ReleasePointer();
  input.ReleaseKey("escape");
  EXPECT_EQ(KeyWord(input, "space"), "DH");
  EXPECT_EQ(KeyWord(input, "escape"), "DH");
  input.BeginFrame();
  EXPECT_EQ(KeyWord(input, "space"), "U");
  EXPECT_EQ(KeyWord(input, "escape"), "U");
  EXPECT_TRUE(input.pointerUp());
  input.BeginFrame();
  EXPECT_EQ(KeyWord(input, "space"), "DH") << "the second press of space came after its release";
  EXPECT_EQ(KeyWord(input, "escape"), "");
  EXPECT_EQ(KeyWord(input, "Escape"), "") << "names are exact";
}

// Only what a run installs is active, and an active input that goes leaves none behind.
TEST(Input, OnlyTheInstalledInputIsActiveAndItsEndLeavesNone) {
  EXPECT_EQ(Input::Active(), nullptr);
  {
    Input first;
    Input second;
    EXPECT_EQ(Input::Active(), nullptr);
    Input::SetActive(&second);
    EXPECT_EQ(Input::Active(), &second);
  }
  EXPECT_EQ(Input::Active(), nullptr);
}

TEST(Input, AWithheldPointerReadsAsUntouchedForTheRestOfTheFrame) {
  Input input;
  input.BeginFrame();
  input.PressPointer({5, 5});
  EXPECT_TRUE(input.pointerDown());
  input.WithholdPointer();
  EXPECT_FALSE(input.pointerDown() || input.pointerHeld() || input.pointerUp());
  input.BeginFrame();
  EXPECT_TRUE(input.pointerHeld()) << "the next frame reads it again";
  input.ReleasePointer();
  input.WithholdPointer();
  EXPECT_FALSE(input.pointerUp());
  EXPECT_EQ(input.pointerPosition(), Vec2(5, 5));
}

// A window's pointer dragged past the view, or pressed in the bars beside it, is at the view's
// edge in the world; its screen position stays where it was, for the buttons.
TEST(Input, AWindowsPointerOutsideTheViewStaysAtTheViewsEdgeInTheWorld) {
  Scene scene;
  const Camera& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  const Vec2 corner = camera.ViewportToWorldPoint({1, 0});
  struct Case {
    Vec2 screen, world;
  };
  for (const Case& c :
       {Case{{360, 640}, {0, 0}}, Case{{5'000, -90'000}, corner}, Case{{-1e30f, 640}, {-corner.x, 0}}}) {
    Input input;
    input.PressPointer(c.screen);
    input.PlaceWith(&camera);
    EXPECT_TRUE(test_support::Near(input.pointerWorld(), c.world)) << c.screen.x << ", " << c.screen.y;
    EXPECT_EQ(input.pointerPosition(), c.screen);
  }
}

}  // namespace
}  // namespace engine
