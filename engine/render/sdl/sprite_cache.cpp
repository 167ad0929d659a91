#include "engine/render/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/printable.h"
#include "engine/core/read_file.h"
#include "engine/render/sprite_file_size.h"
#include "engine/render/sprite_sizes.h"

namespace engine {
namespace {

// A sprite's name comes from content, and so does most of its path.
constexpr size_t kShownPath = 200;

bool WithinTolerance(int have, int want) {
  return std::abs(want - have) <= SpriteCache::kSizeTolerance * static_cast<float>(have);
}

int PixelSide(float side) {
  return std::clamp(static_cast<int>(std::lround(side)), 1, SpriteCache::kMaxSide);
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
  if (name.ends_with(".png")) {
    LoadPicture(sprite, name);
    return sprite;
  }
  const std::filesystem::path path = folder_ / (std::string(name) + ".svg");
  Result<std::string> text = ReadPlainFile(path, kLargestSpriteFile);
  if (!text) {
    Log::Error(fmt::format("sprite '{}': cannot use {}: {}", Printable(name),
                           Printable(path.string(), kShownPath), text.reason()));
    return sprite;
  }
  auto svg = std::make_shared<const std::string>(std::move(*text));

  // nanosvg reads nearly anything as an empty picture, so the text must look like SVG and
  // declare a size before it counts as a sprite. The size is read, not drawn: drawing a
  // file at the size it declares would cost whatever the file asks.
  bool looksLikeSvg = false;
  if (SDL_RWops* probe = SDL_RWFromConstMem(svg->data(), static_cast<int>(svg->size()))) {
    looksLikeSvg = IMG_isSVG(probe);
    SDL_RWclose(probe);
  }
  const Result<Vec2> size = looksLikeSvg ? SvgDeclaredSize(*svg) : Result<Vec2>(Failure{"it is not an SVG"});
  if (!size) {
    Log::Error(fmt::format("sprite '{}': cannot use {}: {}", Printable(name),
                           Printable(path.string(), kShownPath), size.reason()));
    return sprite;
  }
  sprite.svg = std::move(svg);
  sprite.naturalSize = *size;
  sprite.readable = true;
  return sprite;
}

void SpriteCache::LoadPicture(Sprite& sprite, std::string_view name) {
  const std::filesystem::path path = folder_ / std::filesystem::path(name);  // an absolute name stays itself
  // Its size is read from its header first: a small file can declare a picture of gigabytes.
  const Result<std::string> bytes = ReadPlainFile(path, kLargestSpriteFile * 16);
  const Result<Vec2> size = bytes ? PngDeclaredSize(*bytes) : Result<Vec2>(Failure{bytes.reason()});
  if (!size) {
    Log::Error(fmt::format("sprite '{}': cannot use {}: {}", Printable(name),
                           Printable(path.string(), kShownPath), size.reason()));
    return;
  }
  SDL_Surface* picture = nullptr;
  if (SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
    picture = IMG_LoadPNG_RW(source), SDL_RWclose(source);
  if (!picture) {
    Log::Error(fmt::format("sprite '{}': cannot read the picture: {}", Printable(name), IMG_GetError()));
    return;
  }
  // Blended as drawn: a picture's pixels are not checked for holes.
  const SpriteTexture made{SDL_CreateTextureFromSurface(renderer_, picture), picture->w, picture->h, false};
  SDL_FreeSurface(picture);
  if (!made.texture) {
    Log::Error(fmt::format("sprite '{}': cannot make a texture: {}", Printable(name), SDL_GetError()));
    return;
  }
  ++rasterisations_;
  ++textureChanges_;
  sprite.readable = sprite.picture = true;
  sprite.naturalSize = {static_cast<float>(made.width), static_cast<float>(made.height)};
  sprite.rasters.push_back({made, made.width, made.height, uses_, true});
}

std::optional<Vec2> SpriteCache::NaturalSize(std::string_view name) {
  const Sprite& sprite = Load(name);
  if (!sprite.readable) return std::nullopt;
  return sprite.naturalSize;
}

SpriteTexture SpriteCache::Texture(std::string_view name, Vec2 drawnSize) {
  return Texture(Load(name), drawnSize);
}

SpriteCache::Scaled SpriteCache::TextureScaled(std::string_view name, Vec2 scale) {
  Sprite& sprite = Load(name);
  if (!sprite.readable) return {};
  const Vec2 drawnSize = sprite.naturalSize * scale;
  if (drawnSize.x <= 0 || drawnSize.y <= 0) return {{}, drawnSize};
  return {Texture(sprite, drawnSize), drawnSize};
}

SpriteTexture SpriteCache::Texture(Sprite& sprite, Vec2 drawnSize) {
  if (!sprite.readable) return {};
  if (sprite.picture) return sprite.rasters.front().made;
  const int width = PixelSide(std::abs(drawnSize.x)), height = PixelSide(std::abs(drawnSize.y));
  ++uses_;
  for (Raster& raster : sprite.rasters)
    if (WithinTolerance(raster.width, width) && WithinTolerance(raster.height, height)) {
      raster.lastUse = uses_;
      return raster.made;
    }
  // A prepared size whose raster is done is taken now rather than made again.
  for (size_t i = 0; i < sprite.pending.size(); ++i) {
    if (!WithinTolerance(sprite.pending[i].width, width) ||
        !WithinTolerance(sprite.pending[i].height, height))
      continue;
    if (Upload(sprite, i, false)) return sprite.rasters.back().made;
    break;
  }
  if (live_)
    if (Raster* nearest = Nearest(sprite, width, height)) {
      Queue(sprite, width, height);
      nearest->lastUse = uses_;
      return nearest->made;
    }
  return Rasterise(sprite, width, height);
}

SpriteCache::Raster* SpriteCache::Nearest(Sprite& sprite, int width, int height) {
  Raster *larger = nullptr, *largest = nullptr;
  for (Raster& raster : sprite.rasters) {
    const int area = raster.width * raster.height;
    if (raster.width >= width && raster.height >= height &&
        (!larger || area < larger->width * larger->height))
      larger = &raster;
    if (!largest || area > largest->width * largest->height) largest = &raster;
  }
  return larger ? larger : largest;
}

void SpriteCache::Queue(Sprite& sprite, int width, int height) {
  for (const Pending& pending : sprite.pending)
    if (WithinTolerance(pending.width, width) && WithinTolerance(pending.height, height)) return;
  const Uint32 format = TextureFormat(), opaqueFormat = OpaqueFormat();
  sprite.pending.push_back(
      {width, height,
       workers_.Run([svg = sprite.svg, natural = sprite.naturalSize, width, height, format, opaqueFormat] {
         return SvgRaster::Make(*svg, natural, width, height, format, opaqueFormat);
       })});
  ++waiting_;
}

void SpriteCache::ForgetPrepared() {
  for (auto& [name, sprite] : sprites_)
    for (Raster& raster : sprite.rasters) raster.kept = false;
}

Uint32 SpriteCache::TextureFormat() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.num_texture_formats > 0)
    return info.texture_formats[0];
  return 0;
}

Uint32 SpriteCache::OpaqueFormat() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || SDL_strcmp(info.name, "software") != 0) return 0;
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  return format == SDL_PIXELFORMAT_UNKNOWN ? 0 : format;
}

SpriteTexture SpriteCache::Rasterise(Sprite& sprite, int width, int height) {
  SvgRaster raster =
      SvgRaster::Make(*sprite.svg, sprite.naturalSize, width, height, TextureFormat(), OpaqueFormat());
  if (!raster.surface) return {};
  const SpriteTexture made = Add(sprite, width, height, std::move(raster), false);
  if (made.texture) ++rasterisations_;
  return made;
}

SpriteTexture SpriteCache::Add(Sprite& sprite, int width, int height, SvgRaster raster, bool kept) {
  SDL_Surface& surface = *raster.surface;
  const SpriteTexture made{SDL_CreateTextureFromSurface(renderer_, &surface), surface.w, surface.h,
                           raster.opaque};
  if (!made.texture) return {};
  ++textureChanges_;
  // Sizes made for one frame's need take turns; prepared ones stay.
  const auto dropped = [](const Raster& r) { return !r.kept; };
  if (!kept && static_cast<size_t>(std::count_if(sprite.rasters.begin(), sprite.rasters.end(), dropped)) >=
                   kSizesPerSprite) {
    auto oldest = sprite.rasters.end();
    for (auto r = sprite.rasters.begin(); r != sprite.rasters.end(); ++r)
      if (!r->kept && (oldest == sprite.rasters.end() || r->lastUse < oldest->lastUse)) oldest = r;
    SDL_DestroyTexture(oldest->made.texture);
    sprite.rasters.erase(oldest);
  }
  sprite.rasters.push_back({made, width, height, uses_, kept});
  return made;
}

void SpriteCache::Prepare(std::string_view name, Vec2 drawnSize) {
  Sprite& sprite = Load(name);
  if (!sprite.readable || sprite.picture) return;
  const int width = PixelSide(std::abs(drawnSize.x)), height = PixelSide(std::abs(drawnSize.y));
  for (Raster& raster : sprite.rasters)
    if (WithinTolerance(raster.width, width) && WithinTolerance(raster.height, height)) {
      raster.kept = true;
      return;
    }
  Queue(sprite, width, height);
}

bool SpriteCache::Upload(Sprite& sprite, size_t index, bool wait) {
  Pending& pending = sprite.pending[index];
  if (!wait && pending.raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  SvgRaster raster = pending.raster.get();
  const int width = pending.width, height = pending.height;
  sprite.pending.erase(sprite.pending.begin() + static_cast<std::ptrdiff_t>(index));
  --waiting_;
  if (!raster.surface) return false;
  if (!Add(sprite, width, height, std::move(raster), true).texture) return false;
  ++prepared_;
  return true;
}

int SpriteCache::UploadPrepared(std::chrono::microseconds budget) {
  if (waiting_ == 0) return 0;
  const auto until = std::chrono::steady_clock::now() + budget;
  for (auto& [name, sprite] : sprites_)
    for (size_t i = 0; i < sprite.pending.size();) {
      if (std::chrono::steady_clock::now() >= until) return waiting_;
      const size_t before = sprite.pending.size();
      Upload(sprite, i, false);
      if (sprite.pending.size() == before) ++i;
    }
  return waiting_;
}

void SpriteCache::FinishPreparing() {
  for (auto& [name, sprite] : sprites_)
    while (!sprite.pending.empty()) Upload(sprite, 0, true);
}

void SpriteCache::InstallSizeLookup() {
  lookupInstallation_ =
      SpriteSizes::InstallLookup([this](std::string_view name) { return NaturalSize(name); });
}

}  // namespace engine
