// Puts a scene's UI in a frame's draw list over the world, in CanvasOrder: the order in
// which it takes the pointer. Images show their sprite or a plain rectangle, cut by their
// fill, turned with their Transform's rotation; texts are set in the system font. A button
// held down darkens the image on its object, and one that is not interactable tints it by
// its disabledColor. An Animator on an image's object poses its drawing as it poses a
// sprite's, its offset in canvas units. Everything lands on whole pixels at the size of its
// texture.
#pragma once

#include <SDL.h>

#include "engine/render/sdl/draw_list.h"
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

  UiPainter(SpriteCache& sprites, TextCache& texts, const Letterbox& box);

  void List(Scene& scene, DrawList& list);

 private:
  void AddElement(const Object& object, const Canvas& canvas, DrawList& list);
  void AddImage(const Image& image, const SDL_FRect& where, const Canvas& canvas, DrawList& list);
  void AddRadial(const Image& image, const SpriteTexture& texture, const SDL_Rect& where, SDL_Color tint,
                 DrawList& list);
  void AddText(const Text& text, const SDL_FRect& where, const Canvas& canvas, DrawList& list);
  SDL_FRect ToOutput(const Rect& screenRect) const;

  SpriteCache& sprites_;
  TextCache& texts_;
  Letterbox box_;
};

}  // namespace engine
