/*
 * Renders text into textures through SDL_ttf and keeps each one for as long as frames ask for it.
 * Get finds a label by its key or, on a miss, has Font supply the one face at the right size and
 * stores the new texture. EndFrame then sweeps out labels whose flag no Get has set. The map owns
 * the textures, so a returned Label must not be held past the EndFrame that drops it.
 */
#include "engine/render/sdl/text_cache.h"

#include <SDL_ttf.h>

#include "engine/core/log.h"

namespace engine {
namespace {

int WrappedAlign(LineAlignment lines) {
  switch (lines) {
    case LineAlignment::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case LineAlignment::Center:
      return TTF_WRAPPED_ALIGN_CENTER;
    case LineAlignment::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
  }
  return TTF_WRAPPED_ALIGN_LEFT;
}

// Red goes in the highest byte, giving a key one number to order by: {255, 128, 0, 255} packs to
// 0xFF8000FF.
Uint32 Packed(SDL_Color c) {
  return static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 |
         c.a;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  // TTF_Init counts its callers, so each cache takes and gives back one reference.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(fmt::format("text: SDL_ttf does not start: {}", TTF_GetError()));
}

// The renderer must still exist here, and the font closes before TTF_Quit, which may shut the
// library down.
TextCache::~TextCache() {
  for (auto& [key, entry] : labels_) SDL_DestroyTexture(entry.label.texture);
  if (font_) TTF_CloseFont(font_);
  if (ttfReady_) TTF_Quit();
}

TTF_Font* TextCache::Font(int pixelSize) {
  if (!font_) {
    if (!ttfReady_ || fontFailed_) return nullptr;
    font_ = TTF_OpenFont(fontFile_.string().c_str(), pixelSize);
    if (!font_) {
      // Remembered so that later labels neither try the file again nor repeat the error.
      fontFailed_ = true;
      Log::Error(fmt::format("text: cannot open the font {}: {}", fontFile_.string(), TTF_GetError()));
      return nullptr;
    }
    fontSize_ = pixelSize;
  }
  // One face at any size: a label that grows through many sizes opens nothing more.
  if (fontSize_ != pixelSize) {
    if (TTF_SetFontSize(font_, pixelSize) != 0) return nullptr;
    fontSize_ = pixelSize;
  }
  return font_;
}

TextCache::Label TextCache::Get(const std::string& text, int pixelSize, SDL_Color color,
                                LineAlignment lines) {
  if (text.empty() || pixelSize < 1) return {};
  const KeyView key{text, pixelSize, Packed(color), lines};
  if (auto it = labels_.find(key); it != labels_.end()) {
    it->second.used = true;
    return it->second.label;
  }
  TTF_Font* font = Font(pixelSize);
  if (!font) return {};
  TTF_SetFontWrappedAlign(font, WrappedAlign(lines));
  // A wrap length of 0 breaks lines only at '\n'.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, 0);
  if (!surface) return {};
  Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
  SDL_FreeSurface(surface);
  if (!label.texture) return {};
  SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  labels_.emplace(Key{text, pixelSize, Packed(color), lines}, Entry{label, true});
  return label;
}

void TextCache::EndFrame() {
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.label.texture);
      it = labels_.erase(it);
    } else {
      // Cleared for the next frame: a label asked for in frame 1 but not in frame 2 goes at the
      // second call.
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine
