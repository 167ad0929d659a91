// Frames drawn without a window, on SDL's side: a software renderer drawing scenes into a
// surface of its own, and a surface encoded or saved as a PNG. OffscreenRenderer and Picture
// hand the same out to code that keeps clear of SDL.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/sdl/render_error.h"
#include "engine/render/sdl/scene_renderer.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};

// An ARGB8888 surface of a given size and the software renderer that draws scenes into it.
// Its scene renderer keeps the sprites' textures from one frame to the next. Needs no video
// driver.
class SurfaceTarget {
 public:
  // Throws RenderError naming the size when the surface or its renderer cannot be made.
  SurfaceTarget(int width, int height, const SceneRendererDef& def);
  ~SurfaceTarget();
  SurfaceTarget(const SurfaceTarget&) = delete;
  SurfaceTarget& operator=(const SurfaceTarget&) = delete;

  // Draws the scene's frame over the last one; the surface holds it until the next.
  SDL_Surface& Draw(Scene& scene);
  // The surface, handed over: the target draws no more.
  SurfacePtr TakeSurface();

 private:
  // In the order they are made; the scene renderer's textures go before their renderer.
  SurfacePtr surface_;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
  std::unique_ptr<SceneRenderer> painter_;
};

// One frame of the scene in a new surface.
SurfacePtr RenderToSurface(Scene& scene, int width, int height, const SceneRendererDef& def);

// The bytes of a PNG file of the surface; throws RenderError when it cannot be encoded.
std::string EncodePng(SDL_Surface& surface);
// Writes the PNG whole (never half a file); throws OutputFileError naming the path.
void SavePng(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace engine
