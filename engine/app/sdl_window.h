// The game's window on SDL2: a resizable portrait window with vsync that reports when the
// player closes it. Drawing into it belongs to the renderer.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlWindow {
 public:
  // Empty when no display can be opened; `why` then says what SDL answered.
  static std::unique_ptr<SdlWindow> Open(const std::string& title, std::string& why);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles the window's events; false once the player asked to close it.
  bool PumpEvents();
  void Present();
  // Real seconds since the previous call.
  float FrameSeconds();

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlWindow() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  unsigned long long lastCounter_ = 0;
};

}  // namespace engine
