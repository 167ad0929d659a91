// The game's window on SDL2: a resizable portrait window sized to its display, drawn by
// the renderer that measured cheapest here, letterboxed to the reference screen, whose mouse
// and first finger drive the pointer and whose keys feed Input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/app/renderer_choice.h"
#include "engine/core/result.h"
#include "engine/input/input.h"
#include "engine/input/input_source.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class SdlWindow : public InputSource {
 public:
  // Fails when no display can be opened, with what SDL answered as the reason. `renderer`
  // asks for a kind of renderer; none measures which is cheaper (RendererChoice::Choose).
  static Result<std::unique_ptr<SdlWindow>> Open(const std::string& title,
                                                 std::optional<RendererKind> renderer = std::nullopt);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Handles the window's events, feeding pointer and keys to `input` when there is one;
  // closed() tells once the player asked to close the window.
  void PumpEvents(Input* input);
  // As an input source: the window's events each frame.
  void Poll(Input& input, double) override { PumpEvents(&input); }
  bool closed() const { return closed_; }
  // While minimised or sent away, nothing of the window shows.
  bool inBackground() const { return inBackground_; }
  // Whether the window lost its picture since the last call (uncovered, resized, back from
  // the background): the next frame must be drawn whatever changed.
  bool TakeRedrawNeed();
  // The display's refresh rate in Hz, or 0 when it does not tell.
  int refreshRate() const;
  // The window's size for a display whose usable area is `width` × `height`: portrait at the
  // reference aspect, most of the display's height, narrower displays by their width.
  static void SizeFor(int width, int height, int& windowWidth, int& windowHeight);
  // Shows the frame drawn into renderer(). The window opens hidden and appears with the
  // first frame presented.
  void Present();
  // Real seconds since the previous call; after a stall (longer than a frame may take, or
  // a return from the background) one ordinary frame.
  float FrameSeconds();
  static constexpr float kOrdinaryFrame = 1.0f / 60.0f;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

 private:
  SdlWindow() = default;
  // A point of the window (pixels, y down) in reference-screen pixels, y up.
  Vec2 ToScreen(float windowX, float windowY) const;
  void HandleWindowEvent(unsigned char event, Input& input);
  // Going to the background (minimised, a phone app left) and back, told once each way.
  void Background(bool away, Input& input);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  unsigned long long lastCounter_ = 0;
  // The finger that owns the pointer until it lifts; a second finger never takes over.
  std::optional<long long> owningFinger_;
  bool closed_ = false;
  bool inBackground_ = false;
  bool stalled_ = false;
  bool redrawNeeded_ = true;
  bool shown_ = false;
};

}  // namespace engine
