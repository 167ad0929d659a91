// Draws a scene's UI over the world in CanvasOrder: the order in which it takes the pointer.
// Images show their sprite or a plain rectangle, cut by their fill, turned with their
// Transform's rotation; texts are set in the system font. A button held down darkens the
// image on its object, and one that is not interactable tints it by its disabledColor. An
// Animator on an image's object poses its drawing as it poses a sprite's, its offset in
// canvas units.
#pragma once

#include <SDL.h>

#include "engine/render/sdl/frame_signature.h"
#include "engine/render/sdl/letterbox.h"
#include "engine/render/sdl/sprite_cache.h"

namespace engine {

class Canvas;
class Image;
class Object;
class Scene;
class Text;
class TextCache;
struct Rect;

class UiPainter {
 public:
  // How much a pressed button's image keeps of its colour.
  static constexpr float kPressedShade = 0.75f;

  UiPainter(SDL_Renderer* renderer, SpriteCache& sprites, TextCache& texts, const Letterbox& box);

  void Draw(Scene& scene);
  // Adds everything Draw reads of the UI to `signature`; whatever Draw comes to read must be
  // added here too.
  void Sign(Scene& scene, FrameSignature& signature) const;

 private:
  void DrawElement(const Object& object, const Canvas& canvas);
  void DrawImage(const Image& image, const SDL_FRect& where, const Canvas& canvas);
  void DrawRadial(const Image& image, const SpriteTexture& texture, const SDL_FRect& where, SDL_Color tint);
  void DrawText(const Text& text, const SDL_FRect& where, const Canvas& canvas);
  SDL_FRect ToOutput(const Rect& screenRect) const;

  SDL_Renderer* renderer_;
  SpriteCache& sprites_;
  TextCache& texts_;
  Letterbox box_;
};

}  // namespace engine
