#include "engine/app/sdl_window.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/sdl/scene_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A window on SDL's offscreen driver, drawn by the software renderer straight into its
// surface (no GPU driver is loaded).
Result<std::unique_ptr<SdlWindow>> OffscreenWindow() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_RENDER_DRIVER", "software", 1);
  setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
  return SdlWindow::Open("Inkwall test");
}

void PushWindowEvent(SDL_Window* window, Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = SDL_GetWindowID(window);
  event.window.event = what;
  SDL_PushEvent(&event);
}

TEST(SdlWindow, TheSceneRendererFillsTheWindowsOutputOnce) {
  auto opened = OffscreenWindow();
  ASSERT_TRUE(opened) << opened.reason();
  auto& window = *opened;
  Scene scene;
  Scene::SetActive(&scene);
  {
    Object& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().sizeDelta = {720, 1280};
    canvas.AddComponent<Canvas>();
    Object& cover = scene.CreateObject("Cover", &canvas.transform());
    cover.AddComponent<RectTransform>().sizeDelta = {720, 1280};
    cover.AddComponent<Image>().color = {1, 0, 0, 1};

    SceneRenderer renderer(window->renderer(), {});
    renderer.Draw(scene);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(window->renderer(), &width, &height);
    const SDL_FRect& view = renderer.view();
    // The picture spans the output one way (letterboxed the other), and the cover spans
    // the picture: nothing scales it again on the way to the window.
    EXPECT_TRUE(view.w == static_cast<float>(width) || view.h == static_cast<float>(height));
    for (const SDL_Point p :
         {SDL_Point{static_cast<int>(view.x) + 1, static_cast<int>(view.y) + 1},
          SDL_Point{static_cast<int>(view.x + view.w) - 2, static_cast<int>(view.y + view.h) - 2}}) {
      Uint32 pixel = 0;
      const SDL_Rect one{p.x, p.y, 1, 1};
      ASSERT_EQ(SDL_RenderReadPixels(window->renderer(), &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4), 0)
          << SDL_GetError();
      EXPECT_EQ(pixel, 0xffff0000u) << "at " << p.x << ", " << p.y;
    }
  }
  Scene::SetActive(nullptr);
  window.reset();
  SDL_Quit();  // and the D-Bus connection SDL opened with the video
}

// Focus and minimising (or hiding, as a browser does with a page in another tab) reach the
// game as application events, each way once; the frame after the window comes back, or
// after any stall, is an ordinary frame, not a burst.
TEST(SdlWindow, FocusAndMinimisingAreApplicationEventsAndAStallIsAnOrdinaryFrame) {
  auto opened = OffscreenWindow();
  ASSERT_TRUE(opened) << opened.reason();
  auto& window = *opened;
  Input input;
  for (Uint8 what : {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN,
                     SDL_WINDOWEVENT_FOCUS_GAINED})
    PushWindowEvent(window->window(), what);
  window->PumpEvents(&input);
  // Events of the window itself (shown, exposed) may come first; these come in order.
  std::vector<ApplicationEvent> events = input.applicationEvents();
  EXPECT_EQ(events, (std::vector<ApplicationEvent>{
                        ApplicationEvent::FocusLost, ApplicationEvent::Paused, ApplicationEvent::Resumed,
                        ApplicationEvent::Paused, ApplicationEvent::Resumed, ApplicationEvent::FocusGained}));
  EXPECT_EQ(window->FrameSeconds(), SdlWindow::kOrdinaryFrame) << "the frame after coming back";

  SDL_Delay(static_cast<Uint32>(Time::kMaximumDeltaTime * 1000) + 100);
  EXPECT_EQ(window->FrameSeconds(), SdlWindow::kOrdinaryFrame) << "a stall";
  window.reset();
  SDL_Quit();
}

// The time a window takes to open and the game to prepare, and the time a level takes to be
// built, are no time of play: the frame after each is an ordinary frame, not a jump of the
// game's clock; the frames between are the real time they took.
TEST(SdlWindow, TheFirstFrameAndTheFrameAfterTheClockStartsAnewAreOrdinary) {
  auto opened = OffscreenWindow();
  ASSERT_TRUE(opened) << opened.reason();
  auto& window = *opened;
  SDL_Delay(120);
  EXPECT_EQ(window->FrameSeconds(), SdlWindow::kOrdinaryFrame) << "the first frame";
  SDL_Delay(60);
  EXPECT_GE(window->FrameSeconds(), 0.06f) << "a frame of play";
  window->StartClockAnew();
  SDL_Delay(120);
  EXPECT_EQ(window->FrameSeconds(), SdlWindow::kOrdinaryFrame) << "after a level's build";
  window.reset();
  SDL_Quit();
}

}  // namespace
}  // namespace engine
