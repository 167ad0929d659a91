/*
 * Hands out textures for sprite names at drawn sizes, reading a file when its name is first asked
 * for. Texture takes the closest size already made, then a pending one whose worker is done, then
 * in live drawing another size while the right one is queued, and as a last resort rasterises on
 * the spot. Queue, Submit and Upload carry a size from the queue through a worker into a texture,
 * with waiting_ and inFlight_ keeping count. EndFrame advances the frame number by which sizes age
 * and come to rest, so it belongs at the end of each frame.
 */
#include "engine/render/sdl/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/one_heap.h"
#include "engine/core/printable.h"
#include "engine/core/read_file.h"
#include "engine/render/sdl/texture_serial.h"
#include "engine/render/sprite_file_size.h"
#include "engine/render/sprite_sizes.h"

namespace engine {
namespace {

// A sprite's name comes from content, and so does most of its path.
constexpr size_t kShownPath = 200;

// The tolerance is a tenth of the size held, not of the size wanted: 100 stands for 90 to 110. It
// is therefore not symmetric: 111 stands for 100, but 100 does not stand for 111.
bool WithinTolerance(int have, int want) {
  return std::abs(want - have) <= SpriteCache::kSizeTolerance * static_cast<float>(have);
}

// A side of 0.3 becomes 1 and one of 5000 becomes 4096, so no raster is asked for with an empty or
// boundless side.
int PixelSide(float side) {
  return std::clamp(static_cast<int>(std::lround(side)), 1, SpriteCache::kMaxSide);
}

bool WithinAPixel(int haveWidth, int haveHeight, int width, int height) {
  return std::abs(haveWidth - width) <= 1 && std::abs(haveHeight - height) <= 1;
}

}  // namespace

SpriteCache::SpriteCache(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)), copies_(renderer) {
  SDL_RendererInfo info{};
  bakesTints_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

SpriteCache::~SpriteCache() {
  // The lookup holds this cache's address, so it must be gone before the cache is.
  if (lookupInstallation_) SpriteSizes::RemoveLookup(lookupInstallation_);
  // SDL frees a renderer's textures along with it, so the cache has to be destroyed while the
  // renderer still exists.
  for (auto& [name, sprite] : sprites_)
    for (Raster& raster : sprite.rasters) SDL_DestroyTexture(raster.made.texture);
}

SpriteCache::Tinted SpriteCache::Tint(const SpriteTexture& shown, SDL_Color tint) {
  if (!bakesTints_) return {shown, tint};
  const SpriteTexture baked = copies_.Tinted(shown, tint);
  // An unchanged serial means the texture came back as it was, with the tint still to apply. A new
  // serial means the tint is in the pixels, and white keeps it from being applied twice.
  return {baked, baked.serial == shown.serial ? tint : SDL_Color{255, 255, 255, 255}};
}

SpriteCache::Sprite& SpriteCache::Load(std::string_view name) {
  if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
  // The entry is made before the file is read, so a file that fails stays in the map as unreadable
  // and is neither read nor logged again. Map entries keep their address, which the Sprite
  // pointers in the queues and in asking_ depend on.
  Sprite& sprite = sprites_[std::string(name)];
  if (name.ends_with(".png")) {
    sprite.picture = true;
    sprite.picturePath = folder_ / std::filesystem::path(name);  // an absolute name stays itself
    sprite.readable = LoadPicture(sprite);
    return sprite;
  }
  const std::filesystem::path path = folder_ / (std::string(name) + ".svg");
  Result<std::string> text = ReadPlainFile(path, kLargestSpriteFile);
  if (!text) {
    Log::Error(fmt::format("sprite '{}': cannot use {}: {}", Printable(name),
                           Printable(path.string(), kShownPath), text.reason()));
    return sprite;
  }
  // Shared with the workers: a raster under way holds its own reference to the text.
  auto svg = std::make_shared<const std::string>(std::move(*text));

  // nanosvg reads nearly anything as an empty picture, so the text must look like SVG and
  // declare a size before it counts as a sprite. The size is read, not drawn: drawing a
  // file at the size it declares would cost whatever the file asks.
  bool looksLikeSvg = false;
  // SDL gives no stream for zero bytes, so an empty file ends up logged as not an SVG.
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

bool SpriteCache::LoadPicture(Sprite& sprite) {
  const std::string shown = Printable(sprite.picturePath.string(), kShownPath);
  // Its size is read from its header first: a small file can declare a picture of gigabytes.
  const Result<std::string> bytes = ReadPlainFile(sprite.picturePath, kLargestSpriteFile * 16);
  // A failed read passes its reason on, so one log line serves both an unreadable file and a bad
  // header.
  const Result<Vec2> size = bytes ? PngDeclaredSize(*bytes) : Result<Vec2>(Failure{bytes.reason()});
  if (!size) {
    Log::Error(fmt::format("sprite '{}': cannot use it: {}", shown, size.reason()));
    return false;
  }
  SDL_Surface* picture = nullptr;
  if (SDL_RWops* source = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())))
    picture = IMG_LoadPNG_RW(source), SDL_RWclose(source);
  if (!picture) {
    Log::Error(fmt::format("sprite '{}': cannot read the picture: {}", shown, IMG_GetError()));
    return false;
  }
  // Blended as drawn: a picture's pixels are not checked for holes.
  const SpriteTexture made{SDL_CreateTextureFromSurface(renderer_, picture), picture->w, picture->h, false,
                           NextTextureSerial()};
  // The texture has its own copy of the pixels, and the width and height were read above.
  SDL_FreeSurface(picture);
  if (!made.texture) {
    Log::Error(fmt::format("sprite '{}': cannot make a texture: {}", shown, SDL_GetError()));
    return false;
  }
  ++rasterisations_;
  sprite.naturalSize = {static_cast<float>(made.width), static_cast<float>(made.height)};
  // Callers come here with no rasters held, so a picture has a single one, and the code elsewhere
  // can reach it as front().
  sprite.rasters.push_back({made, made.width, made.height, uses_, frame_, true});
  return true;
}

std::optional<Vec2> SpriteCache::NaturalSize(std::string_view name) {
  const Sprite& sprite = Load(name);
  if (!sprite.readable) return std::nullopt;
  return sprite.naturalSize;
}

SpriteTexture SpriteCache::Texture(std::string_view name, Vec2 drawnSize) {
  return Texture(Load(name), drawnSize);
}

SpriteCache::Scaled SpriteCache::ShownScaled(std::string_view name, Vec2 scale, bool turned) {
  Sprite& sprite = Load(name);
  if (!sprite.readable) return {};
  const Vec2 drawnSize = sprite.naturalSize * scale;
  // Stopped here because Shown takes absolute sizes of at least a pixel: a side of -32 would be
  // drawn as 32, and one of 0 as 1.
  if (drawnSize.x <= 0 || drawnSize.y <= 0) return {{}, drawnSize};
  return {Shown(sprite, drawnSize, turned), drawnSize};
}

SpriteTexture SpriteCache::Shown(std::string_view name, Vec2 drawnSize, bool turned) {
  return Shown(Load(name), drawnSize, turned);
}

SpriteTexture SpriteCache::Shown(Sprite& sprite, Vec2 drawnSize, bool turned) {
  const SpriteTexture made = Texture(sprite, drawnSize);
  if (!made.texture) return made;
  const int width = PixelSide(std::abs(drawnSize.x)), height = PixelSide(std::abs(drawnSize.y));
  // A raster 100 pixels wide serves 101 as it is. A width of 106 is still within the tenth that
  // Texture allows, but goes on to a scaled copy.
  if (WithinAPixel(made.width, made.height, width, height)) return made;
  if (live_) NoteAsked(sprite, width, height);
  return turned ? made : copies_.Scaled(made, width, height);
}

void SpriteCache::NoteAsked(Sprite& sprite, int width, int height) {
  for (Asked& asked : sprite.asked)
    if (asked.width == width && asked.height == height) {
      asked.thisFrame = true;
      return;
    }
  // The first size noted puts the sprite in asking_, and EndFrame takes it out once no size is
  // left, so it is listed there once.
  if (sprite.asked.empty()) asking_.push_back(&sprite);
  sprite.asked.push_back({width, height});
}

void SpriteCache::EndFrame() {
  ++frame_;
  copies_.EndFrame();
  for (Sprite* sprite : asking_) {
    // A size missed for a single frame goes, and its count starts over if it is shown again.
    std::erase_if(sprite->asked, [](const Asked& a) { return !a.thisFrame; });
    for (Asked& asked : sprite->asked) {
      asked.thisFrame = false;
      // Shown at one size for long enough, a sprite is at rest there: it gets its own raster,
      // and a picture is kept at that size alone.
      if (++asked.frames != kSteadyFrames) continue;
      if (sprite->picture)
        ShrinkPicture(*sprite, asked.width, asked.height);
      else
        Queue(*sprite, asked.width, asked.height, false, true);
    }
  }
  std::erase_if(asking_, [](const Sprite* sprite) { return sprite->asked.empty(); });
  // Checked every 45 frames, so a size goes between 181 and 225 frames after it was last shown.
  if (frame_ % (kForgetFrames / 4) == 0) Forget();
}

void SpriteCache::Forget() {
  bool dropped = false;
  for (auto& [name, sprite] : sprites_) {
    // Prepared sizes age here like the others; being kept spares them only from taking turns in
    // Add. A size last shown at frame 20 passes the check at 180 and goes at 225.
    const auto forgotten = [&](const Raster& r) {
      return !r.standIn && frame_ - r.lastFrame > kForgetFrames;
    };
    const size_t going =
        static_cast<size_t>(std::count_if(sprite.rasters.begin(), sprite.rasters.end(), forgotten));
    if (going == 0) continue;
    dropped = true;
    // A large sprite that loses its last size keeps a small copy of the largest, to stand in
    // for it the next time it shows, while its size is made again; a picture is read again.
    if (going == sprite.rasters.size() && !sprite.picture) {
      const Raster& largest =
          *std::max_element(sprite.rasters.begin(), sprite.rasters.end(),
                            [](const Raster& a, const Raster& b) { return a.width < b.width; });
      if (largest.width > kStandInSide || largest.height > kStandInSide) {
        const int width = std::max(1, largest.made.width / kStandInShrink);
        const int height = std::max(1, largest.made.height / kStandInShrink);
        if (const SpriteTexture small =
                TextureCopies::Make(renderer_, largest.made, width, height, {255, 255, 255, 255});
            small.texture)
          sprite.rasters.push_back({small, width, height, uses_, frame_, false, true});
      }
    }
    for (auto r = sprite.rasters.begin(); r != sprite.rasters.end();) {
      if (!forgotten(*r)) {
        ++r;
        continue;
      }
      Drop(*r);
      r = sprite.rasters.erase(r);
    }
  }
  // What the dropped sizes leave free in the heap goes back to the system at once; what the
  // copies and passes of a screen at rest leave goes back only now and then: they come and
  // go in the same free memory, and each return costs a walk of the whole heap and a fault
  // for every page that the next frames take again.
  if (dropped || frame_ % kForgetFrames == 0) ReturnFreedMemory();
}

void SpriteCache::ShrinkPicture(Sprite& sprite, int width, int height) {
  // Smaller than it shows, it is read from its file again first.
  if (!sprite.rasters.empty() &&
      (sprite.rasters.front().width < width || sprite.rasters.front().height < height)) {
    Drop(sprite.rasters.front());
    sprite.rasters.clear();
  }
  // When the file cannot be read the sprite is left without a raster, and the next Texture call
  // tries it once more.
  if (sprite.rasters.empty() && !LoadPicture(sprite)) return;
  Raster& picture = sprite.rasters.front();
  const SpriteTexture shown =
      TextureCopies::Make(renderer_, picture.made, width, height, {255, 255, 255, 255}, SDL_ScaleModeLinear);
  // The old texture has not been dropped yet, so without a copy the picture goes on being drawn
  // from it.
  if (!shown.texture) return;
  Drop(picture);
  picture.made = shown;
  picture.width = width, picture.height = height;
}

// The copies made from a texture are forgotten before it is destroyed. The raster still holds the
// dead pointer afterwards, so the caller must erase it or give it a new texture.
void SpriteCache::Drop(Raster& raster) {
  copies_.Forget(raster.made);
  SDL_DestroyTexture(raster.made.texture);
}

SpriteTexture SpriteCache::Texture(Sprite& sprite, Vec2 drawnSize) {
  if (!sprite.readable) return {};
  if (sprite.picture) {
    // A picture that cannot be read again is not tried again.
    if (sprite.rasters.empty() && !(sprite.readable = LoadPicture(sprite))) return {};
    // The drawn size plays no part for a picture: its one texture is scaled to whatever is asked.
    sprite.rasters.front().lastFrame = frame_;
    return sprite.rasters.front().made;
  }
  const int width = PixelSide(std::abs(drawnSize.x)), height = PixelSide(std::abs(drawnSize.y));
  // A running number rather than a time: the raster with the lowest lastUse is the one Add drops
  // first.
  ++uses_;
  // The nearest of the sizes within a tenth.
  Raster* closest = nullptr;
  // Distance is the sum over both sides. For 107 by 107, a raster of 100 by 100 is 14 away and one
  // of 108 by 108 is 2 away, so the second is taken.
  for (Raster& raster : sprite.rasters)
    if (WithinTolerance(raster.width, width) && WithinTolerance(raster.height, height) &&
        (!closest || std::abs(raster.width - width) + std::abs(raster.height - height) <
                         std::abs(closest->width - width) + std::abs(closest->height - height)))
      closest = &raster;
  if (closest) {
    closest->lastUse = uses_, closest->lastFrame = frame_;
    return closest->made;
  }
  // A prepared size whose raster is done is taken now rather than made again.
  for (size_t i = 0; i < sprite.pending.size(); ++i) {
    if (!WithinTolerance(sprite.pending[i].width, width) ||
        !WithinTolerance(sprite.pending[i].height, height))
      continue;
    // Add puts the new raster at the end, so after a successful upload back() is this size.
    if (Upload(sprite, i, false)) return sprite.rasters.back().made;
    // Upload may have erased entry i even though it failed, which shifts the indexes, so the
    // search ends here.
    break;
  }
  if (live_)
    if (Raster* nearest = Nearest(sprite, width, height)) {
      // Queueing leaves the rasters untouched, so `nearest` still points into them afterwards.
      Queue(sprite, width, height, false);
      // Marked as used so that the raster standing in is not the oldest when the new size arrives.
      nearest->lastUse = uses_, nearest->lastFrame = frame_;
      return nearest->made;
    }
  // Reached outside live drawing, and in it when the sprite has no raster at all to show
  // meanwhile: that draw waits for the rasteriser.
  return Rasterise(sprite, width, height);
}

// With rasters of 40, 80 and 200 a side, a size of 60 is drawn from 80, the smallest that covers
// it, and one of 300 from 200, since none does.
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

void SpriteCache::Queue(Sprite& sprite, int width, int height, bool kept, bool exactly) {
  const auto same = [&](int w, int h) {
    return exactly ? WithinAPixel(w, h, width, height)
                   : WithinTolerance(w, width) && WithinTolerance(h, height);
  };
  for (const Pending& pending : sprite.pending)
    if (same(pending.width, pending.height)) return;
  // The other callers have already found no raster within a tenth. A sprite at rest usually has
  // one, say 100 for a size of 106, and must still get its own, so here only a raster within a
  // pixel counts.
  if (exactly)
    for (const Raster& raster : sprite.rasters)
      if (same(raster.width, raster.height)) return;
  sprite.pending.push_back({width, height, kept, {}});
  // Named by size and not by index, because indexes into `pending` shift as entries are uploaded.
  queued_.push_back({&sprite, {width, height}});
  ++waiting_;
  Submit();
}

void SpriteCache::Submit() {
  // Asked here, on the calling thread, and passed by value, so that the workers never touch the
  // renderer.
  const Uint32 format = TextureFormat(), opaqueFormat = OpaqueFormat();
  // With 20 sizes queued, 8 go out at once and 12 wait; each raster that Upload collects lets
  // another go.
  while (inFlight_ < kRastersInFlight && !queued_.empty()) {
    const Job job = queued_.front();
    queued_.pop_front();
    Sprite& sprite = *job.first;
    const int width = job.second.first, height = job.second.second;
    for (Pending& pending : sprite.pending)
      if (pending.width == width && pending.height == height && !pending.raster.valid()) {
        // The job holds copies and a share of the text, not the sprite, whose vectors may change
        // while it runs.
        pending.raster = workers_.Run(
            [svg = sprite.svg, natural = sprite.naturalSize, width, height, format, opaqueFormat] {
              return SvgRaster::Make(*svg, natural, width, height, format, opaqueFormat);
            });
        underWay_.push_back(job);
        ++inFlight_;
        break;
      }
  }
}

void SpriteCache::ForgetPrepared() {
  // The textures stay usable: they now take turns in Add, and Prepare marks again those that still
  // fit.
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
  // A software renderer drawing into a plain surface has no window, which gives 0 as well.
  SDL_Window* window = SDL_RenderGetWindow(renderer_);
  const Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32{SDL_PIXELFORMAT_UNKNOWN};
  return format == SDL_PIXELFORMAT_UNKNOWN ? 0 : format;
}

// Needs a sprite with its SVG text loaded: Texture has turned away unreadable ones and pictures
// before this.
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
  const SpriteTexture made{SDL_CreateTextureFromSurface(renderer_, &surface),
                           surface.w,
                           surface.h,
                           raster.opaque,
                           NextTextureSerial(),
                           raster.opaqueArea};
  // Tested before an older size is dropped, so a failure leaves the sprite with the sizes it had.
  if (!made.texture) return {};
  // Sizes made for one frame's need take turns; prepared ones and stand-ins stay.
  const auto takesTurns = [](const Raster& r) { return !r.kept && !r.standIn; };
  if (!kept && static_cast<size_t>(std::count_if(sprite.rasters.begin(), sprite.rasters.end(), takesTurns)) >=
                   kSizesPerSprite) {
    // The count above found at least kSizesPerSprite candidates, so the search ends on a real
    // entry. Prepared sizes are not counted: a sprite with three of them can hold four others
    // beside.
    auto oldest = sprite.rasters.end();
    for (auto r = sprite.rasters.begin(); r != sprite.rasters.end(); ++r)
      if (takesTurns(*r) && (oldest == sprite.rasters.end() || r->lastUse < oldest->lastUse)) oldest = r;
    Drop(*oldest);
    sprite.rasters.erase(oldest);
  }
  // Lookups compare with the drawn size recorded here, while the texture carries the surface's own
  // size.
  sprite.rasters.push_back({made, width, height, uses_, frame_, kept});
  return made;
}

void SpriteCache::Prepare(std::string_view name, Vec2 drawnSize) {
  Sprite& sprite = Load(name);
  if (!sprite.readable || sprite.picture) return;
  const int width = PixelSide(std::abs(drawnSize.x)), height = PixelSide(std::abs(drawnSize.y));
  for (Raster& raster : sprite.rasters)
    if (WithinTolerance(raster.width, width) && WithinTolerance(raster.height, height)) {
      // A size made for a draw becomes a prepared one, so newer sizes no longer push it out.
      raster.kept = true;
      return;
    }
  Queue(sprite, width, height, true);
}

bool SpriteCache::Upload(Sprite& sprite, size_t index, bool wait) {
  Pending& pending = sprite.pending[index];
  // Not valid means the size is still in the queue, with no raster to wait for.
  if (!pending.raster.valid()) return false;
  if (!wait && pending.raster.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  SvgRaster raster = pending.raster.get();
  // Copied out because `pending` refers to the entry erased next.
  const Pending done{pending.width, pending.height, pending.kept, {}};
  sprite.pending.erase(sprite.pending.begin() + static_cast<std::ptrdiff_t>(index));
  std::erase_if(underWay_, [&](const Job& job) {
    return job.first == &sprite && job.second == std::pair{done.width, done.height};
  });
  // Counted down before the raster is looked at, so that one that failed does not keep ready()
  // false for good.
  --waiting_, --inFlight_;
  // Called ahead of the texture work, so a worker can start on the next size while this thread
  // uploads.
  Submit();
  if (!raster.surface) return false;
  if (!Add(sprite, done.width, done.height, std::move(raster), done.kept).texture) return false;
  ++prepared_;
  return true;
}

int SpriteCache::UploadPrepared(std::chrono::microseconds budget) {
  if (waiting_ == 0) return 0;
  const auto until = std::chrono::steady_clock::now() + budget;
  // Walks a copy, since Upload removes entries from underWay_ and adds newly submitted ones. Those
  // wait for the next call.
  for (const Job& job : std::vector<Job>(underWay_.begin(), underWay_.end())) {
    // Looked at between uploads, so the last one may run past the budget.
    if (std::chrono::steady_clock::now() >= until) break;
    Sprite& sprite = *job.first;
    for (size_t i = 0; i < sprite.pending.size(); ++i)
      if (std::pair{sprite.pending[i].width, sprite.pending[i].height} == job.second) {
        Upload(sprite, i, false);
        break;
      }
  }
  return waiting_;
}

void SpriteCache::FinishPreparing() {
  // In the order they went to the workers, each uploaded as soon as it is done, which lets
  // the next one go: at most kRastersInFlight rasters wait in memory at once.
  while (!underWay_.empty()) {
    Sprite& sprite = *underWay_.front().first;
    const auto size = underWay_.front().second;
    const auto found = std::find_if(sprite.pending.begin(), sprite.pending.end(), [&](const Pending& p) {
      return std::pair{p.width, p.height} == size;
    });
    // Without its pending size the job could not be uploaded or removed, and the loop would never
    // end.
    if (found == sprite.pending.end()) throw std::logic_error("a raster under way has no pending size");
    Upload(sprite, static_cast<size_t>(found - sprite.pending.begin()), true);
  }
  ReturnFreedMemory();
}

size_t SpriteCache::textures() const {
  size_t count = 0;
  for (const auto& [name, sprite] : sprites_) count += sprite.rasters.size();
  return count;
}

int64_t SpriteCache::textureBytes() const {
  int64_t bytes = 0;
  // Reckoned at four bytes a pixel whatever the format: 100 by 50 counts as 20000.
  for (const auto& [name, sprite] : sprites_)
    for (const Raster& raster : sprite.rasters)
      bytes += static_cast<int64_t>(raster.made.width) * raster.made.height * 4;
  return bytes;
}

void SpriteCache::InstallSizeLookup() {
  // Asking for a size loads the sprite, so a later draw of that name finds its file already read.
  lookupInstallation_ =
      SpriteSizes::InstallLookup([this](std::string_view name) { return NaturalSize(name); });
}

}  // namespace engine
