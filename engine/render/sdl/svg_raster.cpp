#include "engine/render/sdl/svg_raster.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

bool EveryPixelOpaque(const SDL_Surface& surface) {
  if (!surface.format->Amask) return true;
  const auto* row = static_cast<const Uint8*>(surface.pixels);
  // Rows advance by pitch, which can exceed the width in bytes.
  for (int y = 0; y < surface.h; ++y, row += surface.pitch) {
    const auto* pixel = reinterpret_cast<const Uint32*>(row);
    for (int x = 0; x < surface.w; ++x)
      if ((pixel[x] & surface.format->Amask) != surface.format->Amask) return false;
  }
  return true;
}

bool Opaque(const SDL_Surface& surface, int x, int y) {
  const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
  return (reinterpret_cast<const Uint32*>(row)[x] & surface.format->Amask) == surface.format->Amask;
}

bool OpaqueWithin(const SDL_Surface& surface, const SDL_Rect& r) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x)
      if (!Opaque(surface, x, y)) return false;
  return true;
}

// The opaque runs of the centre row and column make a rectangle, shrunk a little on every side
// until each pixel inside is opaque: a panel's inside without its rounded corners and rim. A
// shape with no opaque centre, or none left after a few shrinks, has none.
SDL_Rect OpaqueCentre(const SDL_Surface& surface) {
  constexpr int kShrinks = 24;
  const int cx = surface.w / 2, cy = surface.h / 2;
  if (surface.w == 0 || surface.h == 0 || !Opaque(surface, cx, cy)) return {};
  int left = cx, right = cx, top = cy, bottom = cy;
  while (left > 0 && Opaque(surface, left - 1, cy)) --left;
  while (right + 1 < surface.w && Opaque(surface, right + 1, cy)) ++right;
  while (top > 0 && Opaque(surface, cx, top - 1)) --top;
  while (bottom + 1 < surface.h && Opaque(surface, cx, bottom + 1)) ++bottom;
  SDL_Rect r{left, top, right - left + 1, bottom - top + 1};
  const int dx = std::max(1, r.w / 48), dy = std::max(1, r.h / 48);
  for (int shrink = 0; shrink < kShrinks && r.w > 0 && r.h > 0; ++shrink) {
    if (OpaqueWithin(surface, r)) return r;
    r = {r.x + dx, r.y + dy, r.w - 2 * dx, r.h - 2 * dy};
  }
  return {};
}

}  // namespace

SvgRaster SvgRaster::Make(const std::string& svg, Vec2 naturalSize, int width, int height, Uint32 format,
                          Uint32 opaqueFormat) {
  const bool widthLeads = width / naturalSize.x >= height / naturalSize.y;
  SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* rasterised = IMG_LoadSizedSVG_RW(source, widthLeads ? width : 0, widthLeads ? 0 : height);
  SDL_RWclose(source);
  if (!rasterised) return {};
  if (std::abs(rasterised->w - width) > 1 || std::abs(rasterised->h - height) > 1) {
    SDL_Surface* squeezed = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, rasterised->format->format);
    if (!squeezed || SDL_SoftStretchLinear(rasterised, nullptr, squeezed, nullptr) != 0) {
      SDL_FreeSurface(squeezed);
      SDL_FreeSurface(rasterised);
      return {};
    }
    SDL_FreeSurface(rasterised);
    rasterised = squeezed;
  }
  SvgRaster raster;
  raster.opaque = EveryPixelOpaque(*rasterised);
  raster.opaqueArea =
      raster.opaque ? SDL_Rect{0, 0, rasterised->w, rasterised->h} : OpaqueCentre(*rasterised);
  if (raster.opaque && opaqueFormat != 0) format = opaqueFormat;
  // A surface in the renderer's own format becomes a texture that blits without converting
  // every pixel of every frame.
  SDL_Surface* surface = rasterised;
  if (format != 0 && format != rasterised->format->format) {
    surface = SDL_ConvertSurfaceFormat(rasterised, format, 0);
    SDL_FreeSurface(rasterised);
    if (!surface) return {};
  }
  raster.surface.reset(surface);
  return raster;
}

}  // namespace engine
