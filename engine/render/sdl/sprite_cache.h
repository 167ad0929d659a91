// The sprites of one SDL renderer: each SVG under the sprite folder is read once and
// rasterised at the size it is drawn, so sprites stay sharp at any window size. A texture
// is reused while the drawn size stays within a tenth of it; a missing or broken file
// logs one line naming it and draws nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// One rasterised size of a sprite, owned by the cache.
struct SpriteTexture {
  SDL_Texture* texture = nullptr;
  int width = 0, height = 0;
  bool opaque = false;  // every pixel fully covered: drawn untinted it needs no blending
};

class SpriteCache {
 public:
  // Reuse a texture while the drawn size is within this fraction of its own size.
  static constexpr float kSizeTolerance = 0.1f;
  // Textures kept per sprite; the one used longest ago goes first.
  static constexpr size_t kSizesPerSprite = 4;
  static constexpr int kMaxSide = 4096;

  SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The SVG's own size in pixels, or nullopt when it cannot be read.
  std::optional<Vec2> NaturalSize(std::string_view name);
  // The sprite rasterised at about `drawnSize` pixels (each side at least 1), or no texture
  // when it cannot be read.
  SpriteTexture Texture(std::string_view name, Vec2 drawnSize);
  // The sprite drawn at its natural size times `scale` on each side, read with one lookup
  // of its name: that drawn size, and its texture while the size is above zero.
  struct Scaled {
    SpriteTexture texture;
    Vec2 drawnSize{0, 0};
  };
  Scaled TextureScaled(std::string_view name, Vec2 scale);

  // Makes SpriteSizes answer with the SVGs' natural sizes while this cache lives, or until
  // another lookup replaces this one.
  void InstallSizeLookup();

  // How many times an SVG was turned into a texture, for tests and benchmarks.
  int rasterisations() const { return rasterisations_; }

 private:
  struct Raster {
    SpriteTexture made;
    int width = 0, height = 0;  // the drawn size it was made for
    uint64_t lastUse = 0;
  };
  struct Sprite {
    bool readable = false;
    std::string svg;
    Vec2 naturalSize{0, 0};
    std::vector<Raster> rasters;
  };

  Sprite& Load(std::string_view name);
  SpriteTexture Texture(Sprite& sprite, Vec2 drawnSize);
  SpriteTexture Rasterise(Sprite& sprite, int width, int height);

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  uint64_t uses_ = 0;
  int rasterisations_ = 0;
  int lookupInstallation_ = 0;  // 0: none installed
};

}  // namespace engine
