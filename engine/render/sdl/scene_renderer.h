// Draws one frame of a scene into an SDL renderer (a window's, or a software renderer on
// a surface): the world through the scene's main camera, then its UI, letterboxed to the
// reference 720:1280 picture in whatever size the output has. It reads the scene only.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/render/sdl/frame_signature.h"
#include "engine/render/sdl/letterbox.h"
#include "engine/render/sdl/line_painter.h"
#include "engine/render/sdl/scene_renderer_def.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/render/sdl/sprite_survey.h"
#include "engine/render/sdl/text_cache.h"

namespace engine {

class Scene;

class SceneRenderer {
 public:
  // The renderer must outlive this; the textures made here belong to it.
  SceneRenderer(SDL_Renderer* renderer, const SceneRendererDef& def);

  // Clears the output and draws the frame; presenting it is the caller's. The camera is
  // the scene's first enabled Camera on an active object (as Camera::Main picks it); a
  // scene without one shows its UI over the background only.
  void Draw(Scene& scene);
  // Draws the frame only when it would look different from the one drawn last (anything
  // the painters read has changed, the output's size, or a sprite's texture), or after
  // Invalidate; says whether it drew. An unchanged frame costs a walk of the scene.
  bool DrawIfChanged(Scene& scene);
  // The next DrawIfChanged draws: the output lost its picture (a window uncovered).
  void Invalidate() { drawnSignature_.reset(); }

  // Where the picture sits in the output as last drawn: Screen should have its size, so
  // that pointer positions and canvases match what is shown.
  const SDL_FRect& view() const { return view_; }

  SpriteCache& sprites() { return sprites_; }

  // Rasterises every use at the output's present scale on worker threads (see
  // SpriteCache::Prepare), and again at the new scale whenever the output changes size.
  // Each Draw makes the textures of the rasters done, for at most kUploadBudget.
  void Prepare(std::vector<SpriteUse> uses);
  // Whether every prepared sprite has its texture; FinishPreparing waits until it has.
  bool ready() const { return sprites_.ready(); }
  void FinishPreparing() { sprites_.FinishPreparing(); }
  static constexpr std::chrono::microseconds kUploadBudget{1000};

 private:
  // The picture's place in the output, worked out from the output's size now.
  SDL_FRect Fit() const;
  void PrepareAt(float viewHeight);
  FrameSignature Signature(Scene& scene, const SDL_FRect& view);

  SDL_Renderer* renderer_;
  SceneRendererDef def_;
  SpriteCache sprites_;
  TextCache texts_;
  LinePainter lines_;
  SDL_FRect view_{};
  std::optional<FrameSignature> drawnSignature_;
  std::vector<SpriteUse> prepared_;
  float preparedFor_ = 0;  // the view height the prepared uses were rasterised for
};

}  // namespace engine
