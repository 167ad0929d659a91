// One sprite's SVG turned into pixels at a size, in the pixel format its textures take:
// the work of rasterising, with no renderer involved, so that any thread can do it.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/core/vec.h"

namespace engine {

struct SvgRaster {
  struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  std::unique_ptr<SDL_Surface, SurfaceDeleter> surface;  // empty: the SVG did not rasterise
  bool opaque = false;                                   // every pixel fully covered
  SDL_Rect opaqueArea{};  // when not: a rectangle of fully covered pixels around the centre, or empty

  // The SVG at `width` × `height` pixels, or within a pixel of that on each side. SDL_image
  // keeps the SVG's aspect, so the side that grows more sets the scale and the other is
  // squeezed to its size once, here, rather than at every copy onto the output. The pixels
  // take `format` (0 keeps SDL_image's RGBA bytes), or `opaqueFormat` when every pixel is
  // covered and that is not 0: the output's own format, into which a software renderer
  // copies an opaque sprite row by row without touching each pixel.
  static SvgRaster Make(const std::string& svg, Vec2 naturalSize, int width, int height, Uint32 format,
                        Uint32 opaqueFormat = 0);
};

}  // namespace engine
