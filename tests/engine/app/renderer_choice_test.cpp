// The renderer is the one asked for on the command line, else in INKWALL_RENDERER, else
// the one measured cheaper; a value that names no renderer is refused with where it came
// from. The window takes most of its display's height, portrait, at the reference aspect.
#include "engine/app/renderer_choice.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/app/option_error.h"
#include "engine/app/sdl_window.h"
#include "tests/support/temp_folder.h"

namespace engine {
namespace {

TEST(RendererChoice, ReadsTheThreeChoicesAndRefusesOthersNamingTheirSource) {
  EXPECT_EQ(RendererChoice::Parse("software", "--renderer"), RendererKind::Software);
  EXPECT_EQ(RendererChoice::Parse("accelerated", "--renderer"), RendererKind::Accelerated);
  EXPECT_EQ(RendererChoice::Parse("auto", "--renderer"), std::nullopt);
  EXPECT_EQ(RendererChoice::Parse("", RendererChoice::kEnvironment), std::nullopt);
  try {
    RendererChoice::Parse("opengl", RendererChoice::kEnvironment);
    ADD_FAILURE() << "opengl was taken";
  } catch (const OptionError& error) {
    EXPECT_STREQ(error.what(),
                 "INKWALL_RENDERER: 'opengl' is not a renderer (software, accelerated or auto)");
  }
}

// On SDL's offscreen driver, which needs no display: the variable is obeyed, and the
// software renderer measures a cost.
TEST(RendererChoice, TheVariableChoosesAndTheSoftwareRendererMeasures) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  unsetenv("SDL_RENDER_DRIVER");
  setenv(RendererChoice::kEnvironment, "software", 1);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("choice", 0, 0, 90, 160, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  const auto ms = RendererChoice::Measure(window, RendererKind::Software);
  ASSERT_TRUE(ms.has_value());
  EXPECT_GT(*ms, 0);
  Result<SDL_Renderer*> renderer = RendererChoice::Choose(window, std::nullopt);
  ASSERT_TRUE(renderer) << renderer.reason();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(*renderer, &info);
  EXPECT_STREQ(info.name, "software");
  SDL_DestroyRenderer(*renderer);
  SDL_DestroyWindow(window);
  unsetenv(RendererChoice::kEnvironment);
  SDL_Quit();
}

// SDL's offscreen driver keeps every picture presented to a window as a BMP file in the
// working folder: what a player would have seen, in order.
class SeenPictures {
 public:
  SeenPictures() : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES", "1", 1);
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv(RendererChoice::kEnvironment);
  }
  ~SeenPictures() {
    unsetenv("SDL_VIDEO_OFFSCREEN_SAVE_FRAMES");
    std::filesystem::current_path(before_);
  }
  std::vector<std::filesystem::path> Pictures() const {
    std::vector<std::filesystem::path> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      if (entry.path().extension() == ".bmp") found.push_back(entry.path());
    return found;
  }

 private:
  test_support::TempFolder folder_;
  std::filesystem::path before_;
};

// The renderer is measured without a single picture reaching the screen, and the game's
// window stays hidden until the game presents its own first frame. (The software renderer
// presents through the driver's framebuffer, which keeps the pictures; the accelerated one
// draws the same frames into the same kind of target.)
TEST(RendererChoice, TheFirstPictureSeenIsTheGamesOwn) {
  SeenPictures seen;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* measured = SDL_CreateWindow("measured", 0, 0, 360, 640, 0);
  ASSERT_NE(measured, nullptr) << SDL_GetError();
  const auto ms = RendererChoice::Measure(measured, RendererKind::Software);
  ASSERT_TRUE(ms.has_value());
  EXPECT_GT(*ms, 0);
  EXPECT_EQ(seen.Pictures().size(), 0u) << "a measurement frame was presented";
  SDL_DestroyWindow(measured);

  auto opened = SdlWindow::Open("first picture", RendererKind::Software);
  ASSERT_TRUE(opened) << opened.reason();
  SdlWindow& window = **opened;
  EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_HIDDEN);
  SDL_SetRenderDrawColor(window.renderer(), 10, 200, 30, 255);
  SDL_RenderClear(window.renderer());
  window.Present();
  EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_SHOWN);
  const auto pictures = seen.Pictures();
  ASSERT_EQ(pictures.size(), 1u);
  SDL_Surface* loaded = SDL_LoadBMP(pictures[0].c_str());
  ASSERT_NE(loaded, nullptr) << SDL_GetError();
  SDL_Surface* first = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  ASSERT_NE(first, nullptr);
  const auto* row = static_cast<const Uint8*>(first->pixels) + first->h / 2 * first->pitch;
  EXPECT_EQ(reinterpret_cast<const Uint32*>(row)[first->w / 2], 0xff0ac81eu);
  SDL_FreeSurface(first);
  opened->reset();
  SDL_Quit();
}

TEST(SdlWindow, TakesMostOfTheDisplaysHeightInPortrait) {
  const struct {
    int displayW, displayH, windowW, windowH;
  } cases[] = {
      {1080, 1920, 972, 1728},  // a portrait display
      {1920, 1080, 546, 972},   // a landscape one: 90% of its height
      {600, 2000, 540, 960},    // a narrow one: 90% of its width sets the size
  };
  for (const auto& c : cases) {
    int w = 0, h = 0;
    SdlWindow::SizeFor(c.displayW, c.displayH, w, h);
    EXPECT_EQ(w, c.windowW) << c.displayW << " x " << c.displayH;
    EXPECT_EQ(h, c.windowH) << c.displayW << " x " << c.displayH;
  }
}

}  // namespace
}  // namespace engine
