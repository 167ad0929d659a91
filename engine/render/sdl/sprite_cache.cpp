#include "engine/render/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/read_file.h"
#include "engine/render/sprite_sizes.h"

namespace engine {
namespace {

bool WithinTolerance(int have, int want) {
  return std::abs(want - have) <= SpriteCache::kSizeTolerance * static_cast<float>(have);
}

int PixelSide(float side) {
  return std::clamp(static_cast<int>(std::lround(side)), 1, SpriteCache::kMaxSide);
}

bool EveryPixelOpaque(const SDL_Surface& surface) {
  if (!surface.format->Amask) return true;
  const auto* row = static_cast<const Uint8*>(surface.pixels);
  for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
    const auto* pixel = reinterpret_cast<const Uint32*>(row);
    for (int x = 0; x < surface.w; ++x)
      if ((pixel[x] & surface.format->Amask) != surface.format->Amask) return false;
  }
  return true;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

SpriteCache::~SpriteCache() {
  if (lookupInstallation_) SpriteSizes::RemoveLookup(lookupInstallation_);
  for (auto& [name, sprite] : sprites_)
    for (Raster& raster : sprite.rasters) SDL_DestroyTexture(raster.made.texture);
}

SpriteCache::Sprite& SpriteCache::Load(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  Sprite& sprite = sprites_[std::string(name)];
  const std::filesystem::path path = folder_ / (std::string(name) + ".svg");
  Result<std::string> svg = ReadFile(path);
  if (!svg) {
    Log::Error(fmt::format("sprite '{}': cannot read {}", name, path.string()));
    return sprite;
  }
  sprite.svg = std::move(*svg);

  // nanosvg reads nearly anything as an empty picture, so the text must look like SVG
  // and have a size before it counts as a sprite.
  SDL_Surface* natural = nullptr;
  if (SDL_RWops* probe = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()))) {
    if (IMG_isSVG(probe)) natural = IMG_LoadSVG_RW(probe);
    SDL_RWclose(probe);
  }
  if (!natural || natural->w <= 0 || natural->h <= 0) {
    Log::Error(fmt::format("sprite '{}': {} is not a readable SVG", name, path.string()));
    if (natural) SDL_FreeSurface(natural);
    return sprite;
  }
  sprite.naturalSize = {static_cast<float>(natural->w), static_cast<float>(natural->h)};
  sprite.readable = true;
  SDL_FreeSurface(natural);
  return sprite;
}

std::optional<Vec2> SpriteCache::NaturalSize(std::string_view name) {
  const Sprite& sprite = Load(name);
  if (!sprite.readable) return std::nullopt;
  return sprite.naturalSize;
}

SpriteTexture SpriteCache::Texture(std::string_view name, Vec2 drawnSize) { return Texture(Load(name), drawnSize); }

SpriteCache::Scaled SpriteCache::TextureScaled(std::string_view name, Vec2 scale) {
  Sprite& sprite = Load(name);
  if (!sprite.readable) return {};
  const Vec2 drawnSize = sprite.naturalSize * scale;
  if (drawnSize.x <= 0 || drawnSize.y <= 0) return {{}, drawnSize};
  return {Texture(sprite, drawnSize), drawnSize};
}

SpriteTexture SpriteCache::Texture(Sprite& sprite, Vec2 drawnSize) {
  if (!sprite.readable) return {};
  const int width = PixelSide(std::abs(drawnSize.x)), height = PixelSide(std::abs(drawnSize.y));
  ++uses_;
  for (Raster& raster : sprite.rasters)
    if (WithinTolerance(raster.width, width) && WithinTolerance(raster.height, height)) {
      raster.lastUse = uses_;
      return raster.made;
    }
  return Rasterise(sprite, width, height);
}

SpriteTexture SpriteCache::Rasterise(Sprite& sprite, int width, int height) {
  // SDL_image keeps the SVG's aspect, so the side that grows more sets the scale and the
  // drawing squeezes the other: a stretched sprite is never blurred.
  const bool widthLeads = width / sprite.naturalSize.x >= height / sprite.naturalSize.y;
  SDL_RWops* source = SDL_RWFromConstMem(sprite.svg.data(), static_cast<int>(sprite.svg.size()));
  SDL_Surface* rasterised = IMG_LoadSizedSVG_RW(source, widthLeads ? width : 0, widthLeads ? 0 : height);
  SDL_RWclose(source);
  if (!rasterised) return {};
  // SDL_image hands back RGBA bytes; a texture in the renderer's own first format blits
  // without converting every pixel of every frame.
  SDL_RendererInfo info;
  SDL_Surface* surface = rasterised;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0 &&
      info.texture_formats[0] != rasterised->format->format) {
    surface = SDL_ConvertSurfaceFormat(rasterised, info.texture_formats[0], 0);
    SDL_FreeSurface(rasterised);
    if (!surface) return {};
  }
  const SpriteTexture made{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h,
                           EveryPixelOpaque(*surface)};
  SDL_FreeSurface(surface);
  if (!made.texture) return {};
  ++rasterisations_;

  if (sprite.rasters.size() >= kSizesPerSprite) {
    auto oldest = std::min_element(sprite.rasters.begin(), sprite.rasters.end(),
                                   [](const Raster& a, const Raster& b) { return a.lastUse < b.lastUse; });
    SDL_DestroyTexture(oldest->made.texture);
    sprite.rasters.erase(oldest);
  }
  sprite.rasters.push_back({made, width, height, uses_});
  return made;
}

void SpriteCache::InstallSizeLookup() {
  lookupInstallation_ = SpriteSizes::InstallLookup([this](std::string_view name) { return NaturalSize(name); });
}

}  // namespace engine
