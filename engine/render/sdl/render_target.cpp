/*
 * Renders scenes in software into a surface and turns surfaces into PNG bytes or files.
 * SurfaceTarget stacks a surface, a renderer on it and a scene painter on that, and takes them
 * down in reverse. EncodePng gives SDL_image a stream whose callbacks write into a GrowingBytes on
 * its own stack, and SavePng writes the resulting string out.
 */
#include "engine/render/sdl/render_target.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <stdexcept>

#include "engine/core/output_file_error.h"
#include "engine/core/write_file.h"

namespace engine {
namespace {

// An SDL stream that writes into a string, growing it as the encoder writes.
struct GrowingBytes {
  std::string bytes;
  // Where the next write goes; a seek may put it past the end.
  size_t at = 0;

  // EncodePng stores the pointer in data1, so the stream must not outlive that call's
  // GrowingBytes.
  static GrowingBytes& Of(SDL_RWops* stream) {
    return *static_cast<GrowingBytes*>(stream->hidden.unknown.data1);
  }
  static Sint64 Size(SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).bytes.size()); }
  // With 100 bytes and at = 8, moving -4 from the current place gives 4, and 0 from the end gives
  // 100. Going past the end is accepted and grows nothing until a write.
  static Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    GrowingBytes& self = Of(stream);
    const Sint64 from = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(self.at)
                                                : static_cast<Sint64>(self.bytes.size());
    if (from + offset < 0) return SDL_SetError("seek before the start of the picture's bytes");
    self.at = static_cast<size_t>(from + offset);
    return static_cast<Sint64>(self.at);
  }
  // The stream is for writing only, so a read reports no objects.
  static size_t Read(SDL_RWops*, void*, size_t, size_t) { return 0; }
  static size_t Write(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    GrowingBytes& self = Of(stream);
    const size_t length = size * count;
    // Grows only when the write passes the end: 20 bytes at 90 of 100 make 110. Earlier bytes are
    // overwritten in place, and a gap left by a seek is filled with zeros.
    if (self.bytes.size() < self.at + length) self.bytes.resize(self.at + length);
    std::memcpy(self.bytes.data() + self.at, data, length);
    self.at += length;
    // SDL expects the number of objects written, not of bytes.
    return count;
  }
  static int Close(SDL_RWops* stream) {
    // Frees the stream alone; the bytes belong to EncodePng.
    SDL_FreeRW(stream);
    return 0;
  }
};

}  // namespace

SurfaceTarget::SurfaceTarget(int width, int height, const SceneRendererDef& def) {
  if (width <= 0 || height <= 0)
    throw RenderError(fmt::format("cannot render a frame of {} x {} pixels", width, height));
  surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface_)
    throw RenderError(fmt::format("cannot make a {} x {} surface: {}", width, height, SDL_GetError()));
  renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
  if (!renderer_)
    throw RenderError(fmt::format("cannot draw on a {} x {} surface: {}", width, height, SDL_GetError()));
  painter_ = std::make_unique<SceneRenderer>(renderer_.get(), def);
}

SurfaceTarget::~SurfaceTarget() = default;

SDL_Surface& SurfaceTarget::Draw(Scene& scene) {
  // A null painter_ is the mark that TakeSurface has been called.
  if (!painter_) throw std::logic_error("a surface target drawn with after its surface was taken");
  painter_->Draw(scene);
  // SDL may queue drawing commands, so the surface is sure to hold the frame only after the flush.
  SDL_RenderFlush(renderer_.get());
  return *surface_;
}

// The painter's textures need the renderer and the renderer draws on the surface, so they go in
// that order before the surface is handed over.
SurfacePtr SurfaceTarget::TakeSurface() {
  painter_.reset();
  renderer_.reset();
  return std::move(surface_);
}

SurfacePtr RenderToSurface(Scene& scene, int width, int height, const SceneRendererDef& def) {
  SurfaceTarget target(width, height, def);
  target.Draw(scene);
  return target.TakeSurface();
}

std::string EncodePng(SDL_Surface& surface) {
  GrowingBytes out;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) throw RenderError(fmt::format("cannot encode a picture: {}", SDL_GetError()));
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &out;
  stream->size = GrowingBytes::Size;
  stream->seek = GrowingBytes::Seek;
  stream->read = GrowingBytes::Read;
  stream->write = GrowingBytes::Write;
  stream->close = GrowingBytes::Close;
  // The stream is closed by the encoder, whatever comes of it.
  if (IMG_SavePNG_RW(&surface, stream, 1) != 0)
    throw RenderError(
        fmt::format("cannot encode a {} x {} picture as PNG: {}", surface.w, surface.h, IMG_GetError()));
  // A member of a local is not moved by a plain return, so without the move the whole PNG would be
  // copied.
  return std::move(out.bytes);
}

void SavePng(SDL_Surface* surface, const std::filesystem::path& path) {
  if (!surface) throw std::logic_error(fmt::format("cannot save {}: there is no frame", path.string()));
  // Encoding finishes before WriteFile is called, so a failure to encode leaves the file at the
  // path untouched.
  const Result<size_t> written = WriteFile(path, EncodePng(*surface));
  if (!written) throw OutputFileError(path.string(), "cannot save the PNG: " + written.reason());
}

}  // namespace engine
