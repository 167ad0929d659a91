// Draws a scene's world renderers through its camera: sprites at their objects' transforms
// (posed by an animator on the same object), lines as tapered strips and texts centred on
// their objects, sorted by sorting layer, then order, then scene order.
// A sprite's world size is its SVG's natural size at 80 pixels a world unit (the reference
// screen's scale: 1280 pixels for 16 units) times its object's scale.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/vec.h"
#include "engine/render/sdl/frame_signature.h"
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

  WorldPainter(SDL_Renderer* renderer, SpriteCache& sprites, LinePainter& lines, TextCache& texts,
               const Camera& camera, const Letterbox& box);

  // Draws every visible sprite and line of the scene, clipped to the letterbox's view.
  void Draw(Scene& scene);
  // Whether the first thing Draw puts down is an opaque, untinted-alpha, unturned sprite
  // covering the whole view: then nothing under it need be drawn.
  bool OpaqueFirst(Scene& scene);
  // Adds everything Draw reads (the camera's view, each visible renderer, the masks) to
  // `signature`. Whatever Draw comes to read must be added here too.
  void Sign(Scene& scene, FrameSignature& signature) const;

 private:
  struct Ranked {
    int layer, order;
    Renderer* renderer;
  };
  // The visible renderers in the order they are drawn.
  static std::vector<Ranked> InDrawingOrder(Scene& scene);
  static AnimationPose PoseOf(const SpriteRenderer& sprite);
  // The order, worked out once for this painter's frame.
  const std::vector<Ranked>& Ordered(Scene& scene);
  // Where and how a sprite goes on the output this frame; nullopt when it shows nothing.
  struct Placed {
    SpriteTexture texture;
    SDL_Color tint;
    SDL_FRect where;
    double angle;
    SDL_RendererFlip flip;
  };
  std::optional<Placed> Place(const SpriteRenderer& sprite);
  Vec2 ToOutput(Vec2 world) const { return worldToOutput_.Apply(world); }
  // Sprite masks are cut out as the output rectangles around them, without rotation; the
  // pieces of the view inside and outside them are worked out once for every sprite.
  void CollectMasks(Scene& scene);
  void DrawSprite(const SpriteRenderer& sprite);
  void DrawSpriteClipped(const SpriteRenderer& sprite, const SpriteTexture& texture, const SDL_FRect& where,
                         double angle, SDL_RendererFlip flip);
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
  std::optional<std::vector<Ranked>> ordered_;
};

}  // namespace engine
