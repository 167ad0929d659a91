// The renderer is the one asked for on the command line, else in INKWALL_RENDERER, else
// the one measured cheaper; a value that names no renderer is refused with where it came
// from. The window takes most of its display's height, portrait, at the reference aspect.
#include "engine/app/renderer_choice.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/app/option_error.h"
#include "engine/app/sdl_window.h"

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
