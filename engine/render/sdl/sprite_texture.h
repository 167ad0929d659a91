// One texture of a sprite or a label at one size, as the renderers hand it out: owned by
// the cache that made it, and named by a serial no other texture of the run has.
#pragma once

#include <SDL_rect.h>

#include <cstdint>

struct SDL_Texture;

namespace engine {

struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;  // every pixel fully covered: drawn untinted it needs no blending
  uint64_t serial = 0;  // NextTextureSerial() when it was made; 0 with no texture
  // Of a texture not opaque throughout, a rectangle of its pixels that are (a card's inside
  // within its rounded corners), which hides what is under it; empty when none is known.
  SDL_Rect opaqueArea{};
};

}  // namespace engine
