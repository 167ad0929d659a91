// Draws one frame of a scene into an SDL renderer (a window's, or a software renderer on
// a surface): the world through the scene's main camera, then its UI, letterboxed to the
// reference 720:1280 picture in whatever size the output has. It reads the scene only.
#pragma once

#include <SDL.h>

#include <filesystem>

#include "engine/core/vec.h"
#include "engine/render/sdl/letterbox.h"
#include "engine/render/sdl/line_painter.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/render/sdl/text_cache.h"

namespace engine {

class Scene;

struct SceneRendererDef {
  std::filesystem::path spriteFolder;  // where <sprite>.svg files are, e.g. content/sprites
  std::filesystem::path fontFile = TextCache::kDefaultFont;
  Color background{0.75f, 0.9f, 0.95f, 1};  // behind the world, inside the picture
  Color bars{0, 0, 0, 1};                   // the letterbox around the picture
};

class SceneRenderer {
 public:
  // The renderer must outlive this; the textures made here belong to it.
  SceneRenderer(SDL_Renderer* renderer, const SceneRendererDef& def);

  // Clears the output and draws the frame; presenting it is the caller's. The camera is
  // the scene's first enabled Camera on an active object (as Camera::Main picks it); a
  // scene without one shows its UI over the background only.
  void Draw(Scene& scene);

  // Where the picture sits in the output as last drawn: Screen should have its size, so
  // that pointer positions and canvases match what is shown.
  const SDL_FRect& view() const { return view_; }

  SpriteCache& sprites() { return sprites_; }

 private:
  SDL_Renderer* renderer_;
  SceneRendererDef def_;
  SpriteCache sprites_;
  TextCache texts_;
  LinePainter lines_;
  SDL_FRect view_{};
};

}  // namespace engine
