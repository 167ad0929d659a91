/*
 * Draws scenes through one long-lived SurfaceTarget and returns a duplicate of its surface,
 * because the next drawing paints over the original.
 */
#include "engine/render/sdl/offscreen_renderer.h"

#include <fmt/format.h>

#include "engine/render/sdl/render_target.h"

namespace engine {

OffscreenRenderer::OffscreenRenderer(int width, int height, const SceneRendererDef& look)
    : target_(std::make_unique<SurfaceTarget>(width, height, look)) {}

// Defined here because unique_ptr needs the complete SurfaceTarget to delete it.
OffscreenRenderer::~OffscreenRenderer() = default;

Picture OffscreenRenderer::Draw(Scene& scene) {
  SDL_Surface& frame = target_->Draw(scene);
  SDL_Surface* copy = SDL_DuplicateSurface(&frame);
  if (!copy)
    throw RenderError(fmt::format("cannot keep a {} x {} picture: {}", frame.w, frame.h, SDL_GetError()));
  return Picture(copy);
}

}  // namespace engine
