// Which of SDL's ways to draw the window costs this machine least, chosen by measuring:
// the software renderer writing the window's own framebuffer (no GPU driver in the way), or
// the accelerated renderer (OpenGL), which is cheap on a real GPU and dear on a software one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

enum class RendererKind { Software, Accelerated };

class RendererChoice {
 public:
  // Environment variable that chooses the renderer when the command line does not.
  static constexpr const char* kEnvironment = "INKWALL_RENDERER";
  // Frames drawn before measuring (first uses set up caches and shaders), then measured.
  static constexpr int kWarmUpFrames = 3, kMeasuredFrames = 12;

  // "software", "accelerated", or "auto" (nullopt: measure); throws OptionError naming
  // `source` (the option or the variable) and the values it takes.
  static std::optional<RendererKind> Parse(std::string_view text, std::string_view source);
  static const char* Name(RendererKind kind);

  // The window's renderer of that kind, or SDL's reason. The accelerated one presents with
  // vsync when the driver gives it.
  static Result<SDL_Renderer*> Create(SDL_Window* window, RendererKind kind);
  // Processor milliseconds (every thread of the process, so a GPU driver's own threads
  // count too) that one frame like the game's costs on this renderer: a full picture of the
  // window's size with sprites blended and turned over it, drawn off the screen (nothing of
  // it is ever presented). nullopt when it cannot be made.
  static std::optional<double> Measure(SDL_Window* window, RendererKind kind);

  // The renderer for the window: the kind asked for (the command line's `asked`, else
  // INKWALL_RENDERER), else SDL's own when SDL_RENDER_DRIVER names one, else the kind that
  // measured cheaper on this display (measured once, then read from the cache folder). Logs
  // the choice in one line. Fails with SDL's reason when no renderer can be made.
  static Result<SDL_Renderer*> Choose(SDL_Window* window, std::optional<RendererKind> asked);
};

}  // namespace engine
