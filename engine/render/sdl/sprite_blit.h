// How a cached sprite texture goes on the output: tinted, blended only when it must be,
// and at its own pixel size whenever that is within a pixel of the asked size.
#pragma once

#include <SDL.h>

#include "engine/render/sdl/sprite_cache.h"

namespace engine {

class SpriteBlit {
 public:
  // Sets the tint for the next draw of `sprite`; an opaque texture under an opaque tint is
  // copied without blending.
  static void Tint(const SpriteTexture& sprite, SDL_Color tint);

  // `where` itself, or, when it is within a pixel of the texture's size on both sides, the
  // texture's own size on whole pixels around the same centre: the software renderer then
  // copies rows instead of scaling them, and sprites stay sharp on any renderer.
  static SDL_FRect Snapped(const SDL_FRect& where, const SpriteTexture& sprite);
};

}  // namespace engine
