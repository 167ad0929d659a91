// Draws scenes into pictures of one size with the software renderer, without a window or a
// video driver: screenshots, level previews and authors' snapshots all come from here.
#pragma once

#include <memory>

#include "engine/render/sdl/picture.h"
#include "engine/render/sdl/scene_renderer_def.h"

namespace engine {

class Scene;
class SurfaceTarget;

// It keeps its sprites' textures from one drawing to the next, so that many scenes of one
// look (the previews of every level) rasterise each sprite once. It reads the scenes only.
class OffscreenRenderer {
 public:
  // Throws RenderError naming the size when the pictures cannot be made.
  OffscreenRenderer(int width, int height, const SceneRendererDef& look);
  ~OffscreenRenderer();
  OffscreenRenderer(const OffscreenRenderer&) = delete;
  OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

  // The scene's frame, in a picture of its own; throws RenderError when there is no memory
  // for it.
  Picture Draw(Scene& scene);

 private:
  std::unique_ptr<SurfaceTarget> target_;
};

}  // namespace engine
