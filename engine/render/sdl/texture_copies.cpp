/*
 * Draws a texture once into a render target at another size or tint and hands out that copy from
 * then on. Scaled and Tinted return the source when nothing would change, and otherwise go through
 * Of, which looks in the map and calls Make on a miss. EndFrame drops copies left unasked for a
 * whole frame, and Forget those of one source. The map owns what Of stores, so a result must not
 * be held past the call that drops it.
 */
#include "engine/render/sdl/texture_copies.h"

#include <cmath>

#include "engine/render/sdl/texture_serial.h"

namespace engine {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

uint32_t Packed(SDL_Color c) {
  return static_cast<uint32_t>(c.r) << 24 | static_cast<uint32_t>(c.g) << 16 |
         static_cast<uint32_t>(c.b) << 8 | c.a;
}

// The source's opaque part where it lands in a copy of `width` × `height` tinted by `tint`: a
// pixel short on each side when scaled, as resampling mixes an edge with its neighbours.
SDL_Rect CopiedOpaqueArea(const SpriteTexture& source, int width, int height, SDL_Color tint) {
  const SDL_Rect& a = source.opaqueArea;
  // A tint with alpha below 255 leaves no pixel of the copy fully covered.
  if (tint.a != 255 || SDL_RectEmpty(&a) || source.width <= 0 || source.height <= 0) return {};
  if (width == source.width && height == source.height) return a;
  const double sx = static_cast<double>(width) / source.width,
               sy = static_cast<double>(height) / source.height;
  // Edges round inwards and then give up one more pixel: an area from 10 to 90 in a source 100
  // wide, copied at width 50, lands on 5 to 45 and is cut to 6 to 44.
  const int left = static_cast<int>(std::ceil(a.x * sx)) + 1, top = static_cast<int>(std::ceil(a.y * sy)) + 1;
  const int right = static_cast<int>(std::floor((a.x + a.w) * sx)) - 1;
  const int bottom = static_cast<int>(std::floor((a.y + a.h) * sy)) - 1;
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

}  // namespace

TextureCopies::~TextureCopies() {
  for (auto& [key, copy] : copies_) SDL_DestroyTexture(copy.made.texture);
}

SpriteTexture TextureCopies::Scaled(const SpriteTexture& source, int width, int height) {
  if (source.width == width && source.height == height) return source;
  return Of(source, width, height, kWhite);
}

SpriteTexture TextureCopies::Tinted(const SpriteTexture& source, SDL_Color tint) {
  // SDL_Color has no comparison of its own, so the packed values are compared. Alpha counts too:
  // white at alpha 128 still gets a copy.
  if (Packed(tint) == Packed(kWhite)) return source;
  return Of(source, source.width, source.height, tint);
}

SpriteTexture TextureCopies::Of(const SpriteTexture& source, int width, int height, SDL_Color tint) {
  if (!source.texture) return source;
  const Key key{source.serial, width, height, Packed(tint)};
  if (auto found = copies_.find(key); found != copies_.end()) {
    found->second.used = true;
    return found->second.made;
  }
  SpriteTexture made = Make(renderer_, source, width, height, tint);
  // A failure is not stored, so the next request tries again.
  if (!made.texture) return source;
  copies_.emplace(key, Copy{made, source.serial, true});
  return made;
}

SpriteTexture TextureCopies::Make(SDL_Renderer* renderer, const SpriteTexture& source, int width, int height,
                                  SDL_Color tint, SDL_ScaleMode scaling) {
  if (!SDL_RenderTargetSupported(renderer)) return {};
  Uint32 format = 0;
  if (SDL_QueryTexture(source.texture, &format, nullptr, nullptr, nullptr) != 0) return {};
  const bool opaque = source.opaque && tint.a == 255;
  // A translucent tint of an opaque texture needs an alpha channel of its own.
  if (!opaque && !SDL_ISPIXELFORMAT_ALPHA(format)) format = SDL_PIXELFORMAT_ARGB8888;
  SDL_Texture* copy = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) return {};
  // The source's own pixels, alpha and all, resampled (as a scaled copy onto the output
  // would) or multiplied: what a blended copy of the copy then shows is what the source
  // would have shown scaled or tinted.
  SDL_ScaleMode mode = SDL_ScaleModeNearest;
  // Only the scale mode is saved and put back. The colour and alpha mods and the blend mode stay
  // on the source as set below, so a later draw of it must set its own.
  SDL_GetTextureScaleMode(source.texture, &mode);
  SDL_SetTextureScaleMode(source.texture, scaling);
  SDL_SetTextureColorMod(source.texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(source.texture, tint.a);
  // Without blending the draw overwrites every pixel of the new target, whose contents are
  // undefined until then.
  SDL_SetTextureBlendMode(source.texture, SDL_BLENDMODE_NONE);
  SDL_Texture* const target = SDL_GetRenderTarget(renderer);
  const bool drawn = SDL_SetRenderTarget(renderer, copy) == 0 &&
                     SDL_RenderCopy(renderer, source.texture, nullptr, nullptr) == 0;
  // The caller may be in the middle of drawing to another target, so that one returns even when
  // the copy failed.
  SDL_SetRenderTarget(renderer, target);
  SDL_SetTextureScaleMode(source.texture, mode);
  if (!drawn) {
    SDL_DestroyTexture(copy);
    return {};
  }
  SDL_SetTextureBlendMode(copy, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  return {copy, width, height, opaque, NextTextureSerial(), CopiedOpaqueArea(source, width, height, tint)};
}

// Counts four bytes a pixel whatever the format, in 64-bit arithmetic: a copy of 256 × 128 adds
// 131072.
int64_t TextureCopies::bytes() const {
  int64_t total = 0;
  for (const auto& [key, copy] : copies_)
    total += static_cast<int64_t>(copy.made.width) * copy.made.height * 4;
  return total;
}

void TextureCopies::EndFrame() {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.made.texture);
      it = copies_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

// Walks the whole map, as one source can have copies in several sizes and tints. Only the serial
// is compared, so the source's texture is not touched.
void TextureCopies::Forget(const SpriteTexture& source) {
  for (auto it = copies_.begin(); it != copies_.end();) {
    if (it->second.source == source.serial) {
      SDL_DestroyTexture(it->second.made.texture);
      it = copies_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
