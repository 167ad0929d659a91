#include "engine/app/sdl_window.h"

#include <SDL.h>

namespace engine {
namespace {
// The reference screen is 720 × 1280; the window opens at a size that fits most desktops.
constexpr int kWidth = 450, kHeight = 800;
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const std::string& title, std::string& why) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    why = SDL_GetError();
    return nullptr;
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                kHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    why = SDL_GetError();
    return nullptr;
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) {
    why = SDL_GetError();
    return nullptr;
  }
  w->lastCounter_ = SDL_GetPerformanceCounter();
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool SdlWindow::PumpEvents() {
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event))
    if (event.type == SDL_QUIT) open = false;
  return open;
}

void SdlWindow::Present() {
  SDL_SetRenderDrawColor(renderer_, 0xbf, 0xe6, 0xf2, 0xff);
  SDL_RenderClear(renderer_);
  SDL_RenderPresent(renderer_);
}

float SdlWindow::FrameSeconds() {
  const auto now = SDL_GetPerformanceCounter();
  const float seconds = static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  return seconds;
}

}  // namespace engine
