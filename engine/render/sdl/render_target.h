// Frames drawn without a window: a scene rendered by the software renderer into a surface
// of any size, and a surface saved as a PNG (screenshots, headless checks, tests).
#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "engine/render/sdl/scene_renderer.h"

namespace engine {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Raised when a frame cannot be made; the message names the size. A PNG that cannot be
// written raises OutputFileError.
class RenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// One frame of the scene in a new ARGB8888 surface. Needs no video driver.
SurfacePtr RenderToSurface(Scene& scene, int width, int height, const SceneRendererDef& def);

// Throws OutputFileError naming the path when the file cannot be written.
void SavePng(SDL_Surface* surface, const std::filesystem::path& path);

}  // namespace engine
