/*
 * Renders one frame through a temporary software renderer that draws straight into the returned
 * surface's pixels, and writes such a surface to disk. The surface outlives the renderer, and the
 * renderer outlives the SceneRenderer.
 */
#include "engine/render/sdl/render_target.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <stdexcept>

#include "engine/core/output_file_error.h"

namespace engine {

SurfacePtr RenderToSurface(Scene& scene, int width, int height, const SceneRendererDef& def) {
  if (width <= 0 || height <= 0)
    throw RenderError(fmt::format("cannot render a frame of {} x {} pixels", width, height));
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface)
    throw RenderError(fmt::format("cannot make a {} x {} surface: {}", width, height, SDL_GetError()));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface.get());
  if (!renderer)
    throw RenderError(fmt::format("cannot draw on a {} x {} surface: {}", width, height, SDL_GetError()));
  {
    // This scope ends before the renderer is destroyed, because the scene renderer's textures
    // belong to it.
    SceneRenderer sceneRenderer(renderer, def);
    sceneRenderer.Draw(scene);
    // SDL may batch draw commands; flushing makes sure they have reached the surface's pixels.
    SDL_RenderFlush(renderer);
  }
  SDL_DestroyRenderer(renderer);
  return surface;
}

void SavePng(SDL_Surface* surface, const std::filesystem::path& path) {
  // A null surface is a caller's mistake, not a file problem, hence the different exception type.
  if (!surface) throw std::logic_error(fmt::format("cannot save {}: there is no frame", path.string()));
  if (IMG_SavePNG(surface, path.string().c_str()) != 0)
    throw OutputFileError(path.string(), fmt::format("cannot save the PNG: {}", IMG_GetError()));
}

}  // namespace engine
