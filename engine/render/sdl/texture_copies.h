// Textures shown at a size or in a tint they were not made in, each scaled or tinted once
// into a copy that is exactly that: every copy onto the output is then one to one and
// untinted, the cheapest a software renderer draws, and it draws the same pixels however the
// output is clipped. A copy is kept while it is shown, and dropped at the end of the first
// frame that did not show it.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <tuple>

#include "engine/render/sdl/sprite_texture.h"

namespace engine {

class TextureCopies {
 public:
  explicit TextureCopies(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureCopies();
  TextureCopies(const TextureCopies&) = delete;
  TextureCopies& operator=(const TextureCopies&) = delete;

  // `source` at `width` × `height` pixels (each at least 1), scaled as the renderer scales a
  // copy (nearest pixels by default): the source itself when it has that size, or when no
  // copy can be made. A size at rest gets a raster of its own (SpriteCache), so this serves
  // sizes that pass (a pulse, a card popping in).
  SpriteTexture Scaled(const SpriteTexture& source, int width, int height);
  // `source` with its colours and alpha multiplied by `tint`: the source itself under white,
  // or when no copy can be made (the tint is then still to be applied).
  SpriteTexture Tinted(const SpriteTexture& source, SDL_Color tint);
  // Ends a frame: copies not asked for since the previous call are destroyed.
  void EndFrame();
  // Destroys every copy of `source` (it is going).
  void Forget(const SpriteTexture& source);
  size_t size() const { return copies_.size(); }
  // The copies' pixels, four bytes each.
  int64_t bytes() const;

  // A new texture of `source` at that size in that tint, scaled by `scaling`, which the
  // caller owns; no texture when the renderer cannot draw into one.
  static SpriteTexture Make(SDL_Renderer* renderer, const SpriteTexture& source, int width, int height,
                            SDL_Color tint, SDL_ScaleMode scaling = SDL_ScaleModeNearest);

 private:
  using Key = std::tuple<uint64_t, int, int, uint32_t>;  // the source's serial, the size, the tint
  struct Copy {
    SpriteTexture made;
    uint64_t source = 0;
    bool used = true;
  };
  SpriteTexture Of(const SpriteTexture& source, int width, int height, SDL_Color tint);

  SDL_Renderer* renderer_;
  std::map<Key, Copy> copies_;
};

}  // namespace engine
