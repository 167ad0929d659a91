/*
 * Sets a texture's draw state and picks its output rectangle.
 */
#include "engine/render/sdl/sprite_blit.h"

#include <cmath>

namespace engine {

void SpriteBlit::Tint(const SpriteTexture& sprite, SDL_Color tint) {
  // These settings stay on the texture, which other draws share, so each draw needs its own call.
  SDL_SetTextureColorMod(sprite.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(sprite.texture, tint.a);
  const bool copy = sprite.opaque && tint.a == 255;
  SDL_SetTextureBlendMode(sprite.texture, copy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

SDL_FRect SpriteBlit::Snapped(const SDL_FRect& where, const SpriteTexture& sprite) {
  const float w = static_cast<float>(sprite.width), h = static_cast<float>(sprite.height);
  if (std::abs(where.w - w) > 1 || std::abs(where.h - h) > 1) return where;
  // A 64 x 64 texture asked for at x 10.3, width 64.6, lands at round(10.6) = 11.
  return {std::round(where.x + (where.w - w) / 2), std::round(where.y + (where.h - h) / 2), w, h};
}

}  // namespace engine
