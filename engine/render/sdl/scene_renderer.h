// Draws frames of a scene into an SDL renderer (a window's, or a software renderer on a
// surface): the world through the scene's main camera, then its UI, letterboxed to the
// reference 720:1280 picture in whatever size the output has. Each frame is first a draw
// list, made by reading the scene; then a window's frame is drawn only when it differs from
// the frame before (Damage), and only in the parts that differ when the output keeps its
// pixels (a software renderer's surface); a GPU's back buffer, lost at every present, is
// drawn whole, which costs a GPU little.
#pragma once

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/vec.h"
#include "engine/render/sdl/draw_list.h"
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
  using Clock = std::chrono::steady_clock;

  // The renderer must outlive this; the textures made here belong to it.
  SceneRenderer(SDL_Renderer* renderer, const SceneRendererDef& def);
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  // Draws the whole frame; presenting it is the caller's. The camera is the scene's first
  // enabled Camera on an active object (as Camera::Main picks it); a scene without one shows
  // its UI over the background only.
  void Draw(Scene& scene);
  // Draws only what differs from the frame drawn last, and says where that is in the
  // output's pixels: nothing when the frame looks the same, all of it after Invalidate or
  // when the output changed size. What is outside those rectangles still shows the frame
  // before, so a window presents just them.
  const std::vector<SDL_Rect>& DrawChanges(Scene& scene);
  // The next DrawChanges draws everything: the output lost its picture (a window uncovered).
  void Invalidate() { drawnValid_ = false; }

  // Where the picture sits in the output as last drawn: Screen should have its size, so
  // that pointer positions and canvases match what is shown.
  const SDL_FRect& view() const { return view_; }

  SpriteCache& sprites() { return sprites_; }

  // What the last frame cost: making its list (reading the scene, and the textures it
  // needed), and drawing it (with the software renderer's queue carried out); and how much
  // it drew.
  struct Work {
    Clock::duration listing{0}, drawing{0};
    int items = 0, drawn = 0;  // in the list, and drawn (a rectangle's counted in each)
    int64_t pixels = 0;        // the rectangles drawn
  };
  const Work& lastWork() const { return work_; }
  // The memory its textures hold, in bytes: the sprites' rasters, their scaled and tinted
  // copies, the labels, and the lines' layers and meshes.
  struct Held {
    int64_t sprites = 0, copies = 0, labels = 0, lines = 0;
    size_t spriteTextures = 0;
  };
  Held held() const;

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
  // Makes this frame's list in `current_`.
  void List(Scene& scene);
  // Draws the rectangles of `current_`, and the bars around the view when `whole`.
  void Play(std::span<const SDL_Rect> areas, bool whole);
  // Ends the frame for the caches and keeps its list to compare the next one with.
  void EndFrame();

  SDL_Renderer* renderer_;
  SceneRendererDef def_;
  bool outputKeepsPixels_;
  SpriteCache sprites_;
  TextCache texts_;
  LinePainter lines_;
  SDL_FRect view_{};
  DrawList current_, drawn_;
  bool drawnValid_ = false;
  int drawnWidth_ = 0, drawnHeight_ = 0;
  std::vector<SDL_Rect> changed_;
  Work work_;
  std::vector<SpriteUse> prepared_;
  float preparedFor_ = 0;  // the view height the prepared uses were rasterised for
};

}  // namespace engine
