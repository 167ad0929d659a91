// The sprites of one SDL renderer: each SVG under the sprite folder is read once and
// rasterised at the size it is shown, so sprites stay sharp at any window size; a missing
// or broken file logs one line naming it and draws nothing. Sizes known ahead are prepared
// on worker threads, so that drawing them never waits for a rasteriser. A size not shown
// for kForgetFrames frames is dropped, so that the textures held are those of what the
// screen shows; a large sprite keeps a small raster to stand in for it the next time it
// shows, while its size is made again. A name ending in ".png" is a picture made by the
// game (a path, absolute or from the sprite folder): read when shown, drawn at any size,
// and in a window kept at the size it rests at.
#pragma once

#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/vec.h"
#include "engine/render/sdl/raster_workers.h"
#include "engine/render/sdl/sprite_texture.h"
#include "engine/render/sdl/texture_copies.h"

namespace engine {

class SpriteCache {
 public:
  // A raster stands for drawn sizes within this fraction of its own.
  static constexpr float kSizeTolerance = 0.1f;
  // Sizes kept per sprite beside the prepared ones; the one used longest ago goes first.
  static constexpr size_t kSizesPerSprite = 4;
  static constexpr int kMaxSide = 4096;
  // Frames a size may go unshown before it is dropped (EndFrame counts them).
  static constexpr uint64_t kForgetFrames = 180;
  // A sprite whose last size goes keeps a copy of it this much smaller on each side to stand
  // in for it, when that size is larger than kStandInSide on a side.
  static constexpr int kStandInShrink = 4;
  static constexpr int kStandInSide = 64;
  // Rasters made ahead and not yet textures, at most: their pixels wait in memory.
  static constexpr int kRastersInFlight = 8;

  SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder);
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  // The SVG's own size in pixels, or nullopt when it cannot be read.
  std::optional<Vec2> NaturalSize(std::string_view name);
  // The sprite rasterised at about `drawnSize` pixels (each side at least 1): the nearest
  // of its sizes within kSizeTolerance; or no texture when it cannot be read.
  SpriteTexture Texture(std::string_view name, Vec2 drawnSize);
  // The sprite as it is shown at `drawnSize` pixels: a texture within a pixel of that size
  // on each side, so that it goes onto the output one to one. A raster of about that size
  // is scaled into a copy of it (TextureCopies) until the size has been shown for
  // kSteadyFrames frames in a row; in a window it then gets a raster of its own, so that a
  // sprite at rest is as sharp as its SVG, while one that grows or pulses costs no
  // rasterising at every frame.
  // Drawn `turned`, a texture is turned whole in a pass that can scale it too: the raster of
  // about that size is handed out as it is, with no copy in between.
  SpriteTexture Shown(std::string_view name, Vec2 drawnSize, bool turned = false);
  static constexpr int kSteadyFrames = 30;
  // The sprite shown at its natural size times `scale` on each side, read with one lookup
  // of its name: that drawn size, and its texture (as Shown) while the size is above zero.
  struct Scaled {
    SpriteTexture texture;
    Vec2 drawnSize{0, 0};
  };
  Scaled ShownScaled(std::string_view name, Vec2 scale, bool turned = false);
  // A texture Shown handed out, with `tint` in its pixels where that draws cheaper than
  // tinting at every copy (a software renderer, whose tinted copies are slow): then the
  // tint left to apply when it is drawn is white. The texture itself elsewhere.
  struct Tinted {
    SpriteTexture texture;
    SDL_Color tint;
  };
  Tinted Tint(const SpriteTexture& shown, SDL_Color tint);
  // Ends a frame: copies not shown in it go, the sizes shown in it count, and sizes not
  // shown for kForgetFrames go.
  void EndFrame();

  // Makes SpriteSizes answer with the SVGs' natural sizes while this cache lives, or until
  // another lookup replaces this one.
  void InstallSizeLookup();

  // Rasterises the sprite at about `drawnSize` pixels on a worker thread; its texture is made
  // on the renderer's thread, by UploadPrepared or when it is first drawn. Drawing the
  // sprite smaller than a prepared size scales that texture rather than rasterise anew (a
  // sprite growing into view, say). Sizes within a tenth of one prepared or made already
  // are not prepared again.
  void Prepare(std::string_view name, Vec2 drawnSize);
  // Makes the textures of prepared sprites whose rasters are done, until `budget` has been
  // spent; returns how many prepared sizes still wait (queued, rasterising or to upload).
  int UploadPrepared(std::chrono::microseconds budget);
  // Waits for every prepared size and makes its texture, then gives the memory the rasters
  // took back to the system.
  void FinishPreparing();
  // For a window: a size neither made nor prepared is drawn, for the frames it takes, from
  // the sprite's nearest size (a larger one first) while a worker rasterises it, so that no
  // frame waits for a rasteriser. Off (pictures taken once), every size is made as drawn.
  void SetLiveDrawing(bool live) { live_ = live; }
  // Prepared sizes are no longer prepared (the output changed size): they go as new ones come.
  void ForgetPrepared();
  // Whether every prepared size has its texture.
  bool ready() const { return waiting_ == 0; }

  // How many times an SVG was turned into a texture on the renderer's thread, for tests
  // and benchmarks; prepared ones are counted apart.
  int rasterisations() const { return rasterisations_; }
  int prepared() const { return prepared_; }
  // The textures held (scaled and tinted copies left out), and their pixels' bytes; the
  // copies' bytes.
  size_t textures() const;
  int64_t textureBytes() const;
  int64_t copyBytes() const { return copies_.bytes(); }

 private:
  struct Raster {
    SpriteTexture made;
    int width = 0, height = 0;  // the drawn size it was made for
    uint64_t lastUse = 0;
    uint64_t lastFrame = 0;  // when it was last handed out
    bool kept = false;       // prepared: never dropped for a newer size
    bool standIn = false;    // a small one kept to stand in while a size is made
  };
  struct Pending {
    int width = 0, height = 0;
    bool kept = false;              // prepared
    bool standIn = false;           // to stand in
    std::future<SvgRaster> raster;  // valid once handed to the workers
  };
  // A size shown from a scaled copy, and for how many frames in a row.
  struct Asked {
    int width = 0, height = 0;
    int frames = 0;
    bool thisFrame = true;
  };
  struct Sprite {
    bool readable = false;
    bool picture = false;  // a PNG: one texture, at its own size
    std::filesystem::path picturePath;
    std::shared_ptr<const std::string> svg;
    Vec2 naturalSize{0, 0};
    std::vector<Raster> rasters;
    std::vector<Pending> pending;
    std::vector<Asked> asked;
  };
  // A pending size of a sprite, as the queue of rasters to make names it.
  using Job = std::pair<Sprite*, std::pair<int, int>>;

  Sprite& Load(std::string_view name);
  // Reads the picture into its texture; false (logged) when it cannot.
  bool LoadPicture(Sprite& sprite);
  SpriteTexture Texture(Sprite& sprite, Vec2 drawnSize);
  // The raster to draw this size from until its own is made: the smallest one at least as
  // large on both sides, else the largest; nullptr when the sprite has none.
  Raster* Nearest(Sprite& sprite, int width, int height);
  SpriteTexture Shown(Sprite& sprite, Vec2 drawnSize, bool turned);
  // Queues the size for the workers unless it is made or queued already: within a tenth, or,
  // `exactly`, within a pixel.
  void Queue(Sprite& sprite, int width, int height, bool kept, bool exactly = false);
  // Hands queued sizes to the workers while fewer than kRastersInFlight are under way.
  void Submit();
  void NoteAsked(Sprite& sprite, int width, int height);
  SpriteTexture Rasterise(Sprite& sprite, int width, int height);
  // Turns a raster into a texture and adds it to the sprite's sizes.
  SpriteTexture Add(Sprite& sprite, int width, int height, SvgRaster raster, bool kept);
  // Uploads the pending size at `index` (waiting for its raster when `wait`); false when its
  // raster is not done yet, or not under way.
  bool Upload(Sprite& sprite, size_t index, bool wait);
  // Drops the sizes not shown for kForgetFrames, leaving stand-ins.
  void Forget();
  // Keeps the picture at that size alone, a copy of it scaled smoothly.
  void ShrinkPicture(Sprite& sprite, int width, int height);
  void Drop(Raster& raster);
  Uint32 TextureFormat() const;
  // The format of the window a software renderer draws into, or 0.
  Uint32 OpaqueFormat() const;

  SDL_Renderer* renderer_;
  std::filesystem::path folder_;
  std::map<std::string, Sprite, std::less<>> sprites_;
  uint64_t uses_ = 0;
  uint64_t frame_ = 0;
  int rasterisations_ = 0;
  int prepared_ = 0;
  int waiting_ = 0;
  int inFlight_ = 0;
  std::deque<Job> queued_, underWay_;
  bool live_ = false;
  int lookupInstallation_ = 0;  // 0: none installed
  TextureCopies copies_;
  bool bakesTints_ = false;
  std::vector<Sprite*> asking_;  // the sprites with sizes in `asked`
  // Last, so that its threads stop before the sprites go.
  RasterWorkers workers_;
};

}  // namespace engine
