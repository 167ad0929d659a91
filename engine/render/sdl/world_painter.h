// Draws a scene's world renderers through its camera: sprites at their objects' transforms
// (posed by an animator on the same object), lines as tapered strips and texts centred on
// their objects, sorted by sorting layer, then order, then scene order.
// A sprite's world size is its SVG's natural size at 80 pixels a world unit (the reference
// screen's scale: 1280 pixels for 16 units) times its object's scale.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/render/sdl/letterbox.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/render/sdl/text_cache.h"

namespace engine {

class Camera;
class LinePainter;
class LineRenderer;
class Scene;
class SpriteCache;
class SpriteRenderer;
class TextRenderer;

class WorldPainter {
 public:
  static constexpr float kSpritePixelsPerUnit = 80;

  WorldPainter(SDL_Renderer* renderer, SpriteCache& sprites, LinePainter& lines, TextCache& texts,
               const Camera& camera, const Letterbox& box);

  // Draws every visible sprite and line of the scene, clipped to the letterbox's view.
  void Draw(Scene& scene);

 private:
  Vec2 ToOutput(Vec2 world) const { return worldToOutput_.Apply(world); }
  // Sprite masks are cut out as the output rectangles around them, without rotation; the
  // pieces of the view inside and outside them are worked out once for every sprite.
  void CollectMasks(Scene& scene);
  void DrawSprite(const SpriteRenderer& sprite);
  void DrawSpriteClipped(const SpriteRenderer& sprite, const SpriteTexture& texture, const SDL_FRect& where, double angle,
                         SDL_RendererFlip flip);
  void DrawLine(const LineRenderer& line);
  void DrawText(const TextRenderer& text);

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  LinePainter& lines_;
  TextCache& texts_;
  SDL_Rect view_;
  float pixelsPerUnit_;
  // The camera's view of the world in output pixels, and its turn, for this frame.
  Affine2 worldToOutput_;
  float cameraRotation_;
  std::vector<SDL_Rect> insideMasks_, outsideMasks_;
};

}  // namespace engine
