#include "engine/app/renderer_choice.h"

#include <SDL.h>
#include <fmt/format.h>
#include <time.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/app/option_error.h"
#include "engine/core/cache_folder.h"
#include "engine/core/log.h"
#include "engine/core/parse_json.h"

namespace engine {
namespace {

constexpr const char* kCacheFile = "renderer.json";
// A sprite of the size most of the game's are at the reference scale, and how many of them
// a busy frame draws.
constexpr int kSpriteSide = 96, kSprites = 40;

// Processor time, not wall time: a thread that sleeps or waits adds nothing. Only the difference
// of two readings is used.
double ProcessMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// A soft disc, so that blending does real work at its edge.
SDL_Texture* SpriteTexture(SDL_Renderer* renderer) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kSpriteSide, kSpriteSide, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) return nullptr;
  const float r = kSpriteSide / 2.0f;
  for (int y = 0; y < kSpriteSide; ++y)
    for (int x = 0; x < kSpriteSide; ++x) {
      const float dx = x + 0.5f - r, dy = y + 0.5f - r;
      // How far the pixel lies inside the rim, with r = 48. Alpha climbs over the outer 4 pixels:
      // 2 pixels in gives 126, and just under 4 gives 251, so the cast stays within a byte.
      const float edge = r - SDL_sqrtf(dx * dx + dy * dy);
      const Uint8 alpha = edge <= 0 ? 0 : edge >= 4 ? 255 : static_cast<Uint8>(edge * 63);
      // The pitch counts bytes, hence the division by 4: with rows of 384 bytes, row 2 starts at
      // pixel 192.
      static_cast<Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] =
          static_cast<Uint32>(alpha) << 24 | 0x00e0a040u;
    }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  // The texture has its own copy of the pixels, so the surface goes whether or not the texture was
  // made.
  SDL_FreeSurface(surface);
  if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

// One frame like the game's, drawn into the renderer's target: a picture the size of the
// window, which is never presented.
void DrawFrame(SDL_Renderer* renderer, SDL_Texture* sprite, int frame) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_SetRenderDrawColor(renderer, 190, 230, 242, 255);
  SDL_RenderClear(renderer);
  for (int i = 0; i < kSprites; ++i) {
    const float x = static_cast<float>((i * 7919 + frame * 13) % (w > kSpriteSide ? w - kSpriteSide : 1));
    const float y = static_cast<float>((i * 104729 + frame * 7) % (h > kSpriteSide ? h - kSpriteSide : 1));
    const SDL_FRect where{x, y, kSpriteSide, kSpriteSide};
    SDL_RenderCopyExF(renderer, sprite, nullptr, &where, i % 4 == 0 ? frame * 3.0 + i : 0, nullptr,
                      SDL_FLIP_NONE);
  }
  SDL_RenderFlush(renderer);
}

// Waits until the renderer has drawn everything asked of it: reading a pixel back needs the
// picture done, on a GPU as on a software rasteriser's threads.
void FinishDrawing(SDL_Renderer* renderer) {
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

// What a measurement holds for: the same video driver, display and SDL.
std::string DisplayKey(SDL_Window* window) {
  const int display = SDL_GetWindowDisplayIndex(window);
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(display < 0 ? 0 : display, &mode);
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  const char* name = SDL_GetDisplayName(display < 0 ? 0 : display);
  // A change in any of these parts makes a different key, so ReadCache misses and Choose measures
  // again.
  return fmt::format("{} {} {}x{}@{} SDL {}.{}.{}", SDL_GetCurrentVideoDriver(), name ? name : "?", mode.w,
                     mode.h, mode.refresh_rate, sdl.major, sdl.minor, sdl.patch);
}

struct Measured {
  RendererKind kind;
  double software = 0, accelerated = 0;  // ms a frame; 0: could not be made
};

std::optional<Measured> ReadCache(const std::string& key) {
  const auto folder = CacheFolder::Resolve();
  if (!folder) return std::nullopt;
  const auto text = CacheFolder::Read(*folder / kCacheFile);
  if (!text) return std::nullopt;
  // A damaged or foreign cache (not JSON, or values of other kinds) is measured anew; read
  // with the depth bound of all outside JSON.
  const Result<nlohmann::json> parsed = ParseJson(*text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const nlohmann::json& json = *parsed;
  try {
    if (json.value("display", "") != key) return std::nullopt;
    const std::string choice = json.value("choice", "");
    if (choice != "software" && choice != "accelerated") return std::nullopt;
    return Measured{choice == "software" ? RendererKind::Software : RendererKind::Accelerated,
                    json.value("software_ms", 0.0), json.value("accelerated_ms", 0.0)};
  } catch (const nlohmann::json::type_error&) {
    return std::nullopt;
  }
}

// Without a cache folder nothing is kept and the next start measures again. The file describes a
// single display.
void WriteCache(const std::string& key, const Measured& m) {
  const auto folder = CacheFolder::Resolve();
  if (!folder) return;
  const nlohmann::json json{{"display", key},
                            {"choice", RendererChoice::Name(m.kind)},
                            {"software_ms", m.software},
                            {"accelerated_ms", m.accelerated}};
  CacheFolder::Write(*folder / kCacheFile, json.dump(2) + "\n");
}

std::string Figures(const Measured& m) {
  auto figure = [](double ms) { return ms > 0 ? fmt::format("{:.2f} ms", ms) : std::string("unavailable"); };
  return fmt::format("software {}, accelerated {} a frame", figure(m.software), figure(m.accelerated));
}

}  // namespace

// Matching is exact and case-sensitive. Empty text counts as "auto", so a variable set to nothing
// acts like an unset one.
std::optional<RendererKind> RendererChoice::Parse(std::string_view text, std::string_view source) {
  if (text == "software") return RendererKind::Software;
  if (text == "accelerated") return RendererKind::Accelerated;
  if (text == "auto" || text.empty()) return std::nullopt;
  throw OptionError(std::string(source),
                    fmt::format("'{}' is not a renderer (software, accelerated or auto)", text));
}

// These words go into the cache and must stay the ones ReadCache accepts, or each start would
// measure again.
const char* RendererChoice::Name(RendererKind kind) {
  return kind == RendererKind::Software ? "software" : "accelerated";
}

Result<SDL_Renderer*> RendererChoice::Create(SDL_Window* window, RendererKind kind) {
  SDL_Renderer* renderer = nullptr;
  if (kind == RendererKind::Software) {
    // The window's own framebuffer (shared memory on X11), not one that SDL would put in a
    // GPU texture: without a GPU that texture is drawn by a software OpenGL as well.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Passing the driver's own index pins the choice; with -1 SDL would let SDL_RENDER_DRIVER
    // override it.
    for (int i = 0; i < SDL_GetNumRenderDrivers() && !renderer; ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) == 0 && SDL_strcmp(info.name, "software") == 0)
        renderer = SDL_CreateRenderer(window, i, SDL_RENDERER_SOFTWARE);
    }
  } else {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  if (!renderer) return Failure{SDL_GetError()};
  return renderer;
}

std::optional<double> RendererChoice::Measure(SDL_Window* window, RendererKind kind) {
  // The accelerated one without vsync, so that waiting for the display is not counted.
  SDL_Renderer* renderer = nullptr;
  if (kind == RendererKind::Accelerated) {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  } else if (Result<SDL_Renderer*> made = Create(window, kind)) {
    renderer = *made;
  }
  if (!renderer) return std::nullopt;
  // The frames go to a picture of the window's size that is never shown: the player sees
  // nothing of the measurement, and the window's own picture is left alone.
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          w > 0 ? w : 1, h > 0 ? h : 1);
  SDL_Texture* sprite =
      target && SDL_SetRenderTarget(renderer, target) == 0 ? SpriteTexture(renderer) : nullptr;
  std::optional<double> ms;
  if (sprite) {
    for (int frame = 0; frame < kWarmUpFrames; ++frame) DrawFrame(renderer, sprite, frame);
    FinishDrawing(renderer);
    const double start = ProcessMilliseconds();
    for (int frame = 0; frame < kMeasuredFrames; ++frame) DrawFrame(renderer, sprite, kWarmUpFrames + frame);
    FinishDrawing(renderer);
    ms = (ProcessMilliseconds() - start) / kMeasuredFrames;
    SDL_DestroyTexture(sprite);
  }
  if (target) SDL_DestroyTexture(target);
  SDL_DestroyRenderer(renderer);
  return ms;
}

Result<SDL_Renderer*> RendererChoice::Choose(SDL_Window* window, std::optional<RendererKind> asked) {
  if (!asked) {
    if (const char* variable = std::getenv(kEnvironment)) asked = Parse(variable, kEnvironment);
  }
  if (asked) {
    // An explicit request has no fallback: if this kind fails, the caller gets the failure.
    Result<SDL_Renderer*> renderer = Create(window, *asked);
    if (renderer) Log::Info(fmt::format("renderer: {} (as asked)", Name(*asked)));
    return renderer;
  }
  if (const char* driver = std::getenv("SDL_RENDER_DRIVER"); driver && *driver) {
    // Index -1 makes SDL consult SDL_RENDER_DRIVER. A driver that refuses vsync gets a second try
    // without flags.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return Failure{SDL_GetError()};
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    Log::Info(fmt::format("renderer: {} (SDL_RENDER_DRIVER)", info.name ? info.name : driver));
    return renderer;
  }

  const std::string key = DisplayKey(window);
  std::optional<Measured> measured = ReadCache(key);
  const bool cached = measured.has_value();
  if (!measured) {
    // The accelerated one first: making it may give the window an OpenGL surface, which
    // the software renderer then draws over through the window's framebuffer as well.
    const double accelerated = Measure(window, RendererKind::Accelerated).value_or(0);
    const double software = Measure(window, RendererKind::Software).value_or(0);
    // A 0 means "could not be made" and must not win as the lowest cost. Software 4.0 against
    // accelerated 2.5 picks accelerated, as does software 0 against accelerated 9; a tie or two
    // zeros picks software.
    const bool acceleratedWins = accelerated > 0 && (software <= 0 || accelerated < software);
    measured =
        Measured{acceleratedWins ? RendererKind::Accelerated : RendererKind::Software, software, accelerated};
    WriteCache(key, *measured);
  }
  Result<SDL_Renderer*> renderer = Create(window, measured->kind);
  if (!renderer) {
    // The measured choice is gone (a driver removed since it was cached): the other then.
    measured->kind =
        measured->kind == RendererKind::Software ? RendererKind::Accelerated : RendererKind::Software;
    // This switch is not written back, so the next start on this display tries the cached kind
    // first again.
    renderer = Create(window, measured->kind);
    if (!renderer) return renderer;
  }
  Log::Info(fmt::format("renderer: {} (measured {}{})", Name(measured->kind), Figures(*measured),
                        cached ? ", remembered" : ""));
  return renderer;
}

}  // namespace engine
