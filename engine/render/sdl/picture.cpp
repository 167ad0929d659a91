/*
 * Wraps a shared SDL surface for reading its size and pixels, and passes PNG work on to the
 * functions of the same names in the namespace.
 */
#include "engine/render/sdl/picture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/render/sdl/render_target.h"

namespace engine {

// surface_ takes ownership before the check, so a surface of the wrong format is freed when this
// throws.
Picture::Picture(SDL_Surface* surface) : surface_(surface, SurfaceDeleter{}) {
  if (surface && surface->format->format != SDL_PIXELFORMAT_ARGB8888)
    throw std::logic_error("a picture is made of an ARGB8888 surface");
}

int Picture::width() const { return surface_ ? surface_->w : 0; }
int Picture::height() const { return surface_ ? surface_->h : 0; }

uint32_t Picture::Pixel(int x, int y) const {
  // An empty picture measures 0 x 0, so each coordinate throws here before surface_ is followed.
  if (x < 0 || y < 0 || x >= width() || y >= height())
    throw std::out_of_range(fmt::format("pixel ({}, {}) outside a {} x {} picture", x, y, width(), height()));
  // The pitch is in bytes and may exceed width * 4.
  const auto* row =
      static_cast<const uint8_t*>(surface_->pixels) + static_cast<ptrdiff_t>(y) * surface_->pitch;
  return reinterpret_cast<const uint32_t*>(row)[x];
}

std::string Picture::EncodePng() const {
  if (!surface_) throw std::logic_error("cannot encode a picture that is not there");
  return engine::EncodePng(*surface_);
}

void Picture::SavePng(const std::filesystem::path& path) const { engine::SavePng(surface_.get(), path); }

}  // namespace engine
