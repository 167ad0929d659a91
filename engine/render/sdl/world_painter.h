// Puts a scene's world renderers in a frame's draw list through its camera: sprites at their
// objects' transforms (posed by an animator on the same object), lines as tapered strips and
// texts centred on their objects, sorted by sorting layer, then order, then scene order.
// A sprite's world size is its SVG's natural size at 80 pixels a world unit (the reference
// screen's scale: 1280 pixels for 16 units) times its object's scale. Sprites land on whole
// pixels at the size of their texture, and a turned one at the nearest turn that moves its
// corners by half a pixel: a drawing changes only when its pixels would.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/render/sdl/draw_list.h"
#include "engine/render/sdl/letterbox.h"
#include "engine/render/sdl/sprite_cache.h"
#include "engine/render/sdl/text_cache.h"

namespace engine {

class Camera;
class Renderer;
struct AnimationPose;
class LinePainter;
class LineRenderer;
class Scene;
class SpriteCache;
class SpriteRenderer;
class TextRenderer;

class WorldPainter {
 public:
  static constexpr float kSpritePixelsPerUnit = 80;

  WorldPainter(SpriteCache& sprites, LinePainter& lines, TextCache& texts, const Camera& camera,
               const Letterbox& box);

  // Adds every visible sprite, line and text of the scene, within the letterbox's view.
  void List(Scene& scene, DrawList& list);

 private:
  struct Ranked {
    int layer, order;
    Renderer* renderer;
  };
  // The visible renderers in the order they are drawn.
  static std::vector<Ranked> InDrawingOrder(Scene& scene);
  static AnimationPose PoseOf(const SpriteRenderer& sprite);
  Vec2 ToOutput(Vec2 world) const { return worldToOutput_.Apply(world); }
  // Sprite masks are cut out as the output rectangles around them, without rotation; the
  // pieces of the view inside and outside them are worked out once for every sprite.
  void CollectMasks(Scene& scene);
  void AddSprite(const SpriteRenderer& sprite, DrawList& list);
  void AddText(const TextRenderer& text, DrawList& list);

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
