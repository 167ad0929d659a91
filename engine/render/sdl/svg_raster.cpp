#include "engine/render/sdl/svg_raster.h"

#include <SDL_image.h>

#include <cstdlib>

namespace engine {
namespace {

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
