#include "engine/app/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/letterbox.h"

namespace engine {
namespace {
// The reference screen is 720 × 1280; the window opens at a size that fits most desktops.
constexpr int kWidth = 450, kHeight = 800;

// Keys by SDL's name in lower case ("space", "left", "a"), as scripts and content write them.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(const std::string& title) {
  // Fingers are handled as fingers, not also as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    return Failure{SDL_GetError()};
  }
  // Without a display SDL falls back on its offscreen driver, whose windows nobody sees:
  // that counts as no display, unless SDL_VIDEODRIVER asked for it by name.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") &&
      !(asked && SDL_strcasecmp(asked, driver.c_str()) == 0)) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return Failure{"SDL found no display, only its " + driver + " video driver"};
  }
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  SDL_DisplayMode mode;
  int height = kHeight;
  // Fit the desktop: at most 90% of its height.
  if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0) height = std::min(kHeight * 2, mode.h * 9 / 10);
  const int width = height * Screen::kReferenceWidth / Screen::kReferenceHeight;
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w->window_) {
    return Failure{SDL_GetError()};
  }
  w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!w->renderer_) {
    return Failure{SDL_GetError()};
  }
  // The game lays out the reference screen; the scene renderer letterboxes it into every
  // output pixel the window has, so that high-DPI screens get sprites rasterised at their size.
  Screen::SetSize(Screen::kReferenceWidth, Screen::kReferenceHeight);
  w->lastCounter_ = SDL_GetPerformanceCounter();
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vec2 SdlWindow::ToScreen(float windowX, float windowY) const {
  // Window points are output pixels on a plain screen and fewer on a high-DPI one; the
  // picture sits in the output as the scene renderer letterboxes it.
  int outputW = 0, outputH = 0, windowW = 0, windowH = 0;
  SDL_GetRendererOutputSize(renderer_, &outputW, &outputH);
  SDL_GetWindowSize(window_, &windowW, &windowH);
  const float dpiX = windowW > 0 ? static_cast<float>(outputW) / static_cast<float>(windowW) : 1;
  const float dpiY = windowH > 0 ? static_cast<float>(outputH) / static_cast<float>(windowH) : 1;
  return Letterbox(Letterbox::Fit(outputW, outputH)).ToScreen({windowX * dpiX, windowY * dpiY});
}

void SdlWindow::PumpEvents(Input* events) {
  // Without an input the pointer and keys go to one that nobody reads.
  Input ignored;
  Input& input = events ? *events : ignored;
  SDL_Event event;
  int windowW = 0, windowH = 0;
  SDL_GetWindowSize(window_, &windowW, &windowH);
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !owningFinger_)
          input.PressPointer(
              ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (!owningFinger_)
          input.MovePointer(ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && !owningFinger_) input.ReleasePointer();
        break;
      case SDL_FINGERDOWN:
        if (!owningFinger_ && !input.pointerHeld()) {
          owningFinger_ = event.tfinger.fingerId;
          input.PressPointer(ToScreen(event.tfinger.x * windowW, event.tfinger.y * windowH));
        }
        break;
      case SDL_FINGERMOTION:
        if (owningFinger_ == event.tfinger.fingerId)
          input.MovePointer(ToScreen(event.tfinger.x * windowW, event.tfinger.y * windowH));
        break;
      case SDL_FINGERUP:
        if (owningFinger_ == event.tfinger.fingerId) {
          owningFinger_.reset();
          input.ReleasePointer();
        }
        break;
      case SDL_KEYDOWN:
        if (!event.key.repeat) input.PressKey(KeyName(event.key.keysym.sym));
        break;
      case SDL_KEYUP:
        input.ReleaseKey(KeyName(event.key.keysym.sym));
        break;
      case SDL_WINDOWEVENT:
        HandleWindowEvent(event.window.event, input);
        break;
      // A phone sends its app to the background and back.
      case SDL_APP_DIDENTERBACKGROUND:
        Background(true, input);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        Background(false, input);
        break;
      default:
        break;
    }
  }
}

void SdlWindow::HandleWindowEvent(unsigned char event, Input& input) {
  switch (event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      input.Notify(ApplicationEvent::FocusLost);
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      input.Notify(ApplicationEvent::FocusGained);
      break;
    case SDL_WINDOWEVENT_MINIMIZED:
      Background(true, input);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      Background(false, input);
      break;
    default:
      break;
  }
}

void SdlWindow::Background(bool away, Input& input) {
  if (away == inBackground_) return;
  inBackground_ = away;
  input.Notify(away ? ApplicationEvent::Paused : ApplicationEvent::Resumed);
  // The time away is no time of the game: the next frame is an ordinary one.
  if (!away) stalled_ = true;
}

void SdlWindow::Present() { SDL_RenderPresent(renderer_); }

float SdlWindow::FrameSeconds() {
  const auto now = SDL_GetPerformanceCounter();
  float seconds = static_cast<float>(now - lastCounter_) / static_cast<float>(SDL_GetPerformanceFrequency());
  lastCounter_ = now;
  // A frame longer than the game may take at once was no frame of play (the app was away, the
  // process stopped, the window dragged): it counts as one ordinary frame, so the game goes on
  // where it was instead of catching up in a burst of fixed steps.
  if (stalled_ || seconds > Time::kMaximumDeltaTime) seconds = kOrdinaryFrame;
  stalled_ = false;
  return seconds;
}

}  // namespace engine
