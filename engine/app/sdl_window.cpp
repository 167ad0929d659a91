#include "engine/app/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/render/sdl/letterbox.h"

namespace engine {
namespace {
// Without a display size the window opens at half the reference screen.
constexpr int kWidth = 360, kHeight = 640;
// The share of the display's usable height (or width, on a narrow one) the window takes.
constexpr double kDisplayShare = 0.9;

// Keys by SDL's name in lower case ("space", "left", "a"), as scripts and content write them.
std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}
}  // namespace

void SdlWindow::SizeFor(int width, int height, int& windowWidth, int& windowHeight) {
  windowHeight = static_cast<int>(height * kDisplayShare);
  windowWidth = windowHeight * Screen::kReferenceWidth / Screen::kReferenceHeight;
  if (windowWidth > width * kDisplayShare) {
    windowWidth = static_cast<int>(width * kDisplayShare);
    windowHeight = windowWidth * Screen::kReferenceHeight / Screen::kReferenceWidth;
  }
}

Result<std::unique_ptr<SdlWindow>> SdlWindow::Open(const std::string& title,
                                                   std::optional<RendererKind> rendererKind) {
  // Fingers are handled as fingers, not also as a mouse.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // Windows scales windows of programs that do not say they know their display's density.
  SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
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
  // The usable area leaves out panels and docks; its units are the window's (points on a
  // high-density display), and the renderer's output then has every pixel of it.
  SDL_Rect usable{};
  int width = kWidth, height = kHeight;
  if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
    SizeFor(usable.w, usable.h, width, height);
  // Hidden until its first picture is presented: choosing the renderer and preparing the
  // game's sprites show nothing, and the first thing a player sees is the game's own frame.
  w->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!w->window_) {
    return Failure{SDL_GetError()};
  }
  Result<SDL_Renderer*> renderer = RendererChoice::Choose(w->window_, rendererKind);
  if (!renderer) return Failure{renderer.reason()};
  w->renderer_ = *renderer;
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
    // A browser's page hidden (another tab, the phone's home screen) hides its window.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      Background(true, input);
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN:
      Background(false, input);
      redrawNeeded_ = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      redrawNeeded_ = true;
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

void SdlWindow::Present() {
  if (!shown_) {
    SDL_ShowWindow(window_);
    shown_ = true;
  }
  SDL_RenderPresent(renderer_);
}

bool SdlWindow::TakeRedrawNeed() { return std::exchange(redrawNeeded_, false); }

int SdlWindow::refreshRate() const {
  SDL_DisplayMode mode{};
  if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  const int display = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode) == 0) return mode.refresh_rate;
  return 0;
}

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
