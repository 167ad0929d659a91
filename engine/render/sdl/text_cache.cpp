#include "engine/render/sdl/text_cache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/render/sdl/texture_serial.h"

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

Uint32 Packed(SDL_Color c) {
  return static_cast<Uint32>(c.r) << 24 | static_cast<Uint32>(c.g) << 16 | static_cast<Uint32>(c.b) << 8 |
         c.a;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, std::filesystem::path fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)), copies_(renderer) {
  // TTF_Init counts its callers, so each cache takes and gives back one reference.
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_) Log::Error(fmt::format("text: SDL_ttf does not start: {}", TTF_GetError()));
}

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
  auto asked = asked_.find(key);
  if (asked == asked_.end())
    asked = asked_.emplace(Key{text, pixelSize, Packed(color), lines}, Asked{}).first;
  asked->second.thisFrame = true;
  if (asked->second.frames < kSteadyFrames)
    if (const Label shrunk = Shrunk(key); shrunk.texture) return shrunk;
  return Set(text, pixelSize, color, lines);
}

TextCache::Label TextCache::Shrunk(const KeyView& key) {
  const auto& [text, pixelSize, color, lines] = key;
  const int largest = static_cast<int>(static_cast<float>(pixelSize) * kLargestShrink);
  for (auto it = labels_.lower_bound(key); it != labels_.end(); ++it) {
    const auto& [otherText, otherSize, otherColor, otherLines] = it->first;
    if (otherText != text || otherSize > largest) break;
    if (otherColor != color || otherLines != lines) continue;
    it->second.used = true;
    const Label& source = it->second.label;
    const float scale = static_cast<float>(pixelSize) / static_cast<float>(otherSize);
    return copies_.Scaled(
        source, std::max(1, static_cast<int>(std::lround(static_cast<float>(source.width) * scale))),
        std::max(1, static_cast<int>(std::lround(static_cast<float>(source.height) * scale))));
  }
  return {};
}

TextCache::Label TextCache::Set(const std::string& text, int pixelSize, SDL_Color color,
                                LineAlignment lines) {
  TTF_Font* font = Font(pixelSize);
  if (!font) return {};
  TTF_SetFontWrappedAlign(font, WrappedAlign(lines));
  // A wrap length of 0 breaks lines only at '\n'.
  SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), color, 0);
  if (!surface) return {};
  Label label{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h, false,
              NextTextureSerial()};
  SDL_FreeSurface(surface);
  if (!label.texture) return {};
  SDL_SetTextureBlendMode(label.texture, SDL_BLENDMODE_BLEND);
  ++sets_;
  labels_.emplace(Key{text, pixelSize, Packed(color), lines}, Entry{label, true});
  return label;
}

int64_t TextCache::bytes() const {
  int64_t total = copies_.bytes();
  for (const auto& [key, entry] : labels_)
    total += static_cast<int64_t>(entry.label.width) * entry.label.height * 4;
  return total;
}

void TextCache::EndFrame() {
  copies_.EndFrame();
  for (auto it = asked_.begin(); it != asked_.end();) {
    if (!it->second.thisFrame) {
      it = asked_.erase(it);
    } else {
      it->second.thisFrame = false;
      ++it->second.frames;
      ++it;
    }
  }
  for (auto it = labels_.begin(); it != labels_.end();) {
    if (!it->second.used) {
      SDL_DestroyTexture(it->second.label.texture);
      it = labels_.erase(it);
    } else {
      it->second.used = false;
      ++it;
    }
  }
}

}  // namespace engine
