// A sprite file's own size in pixels, read from what the file declares without drawing it
// (an SVG's width and height, else its viewBox; a PNG's header), and the bounds on what one
// sprite may cost to draw: a file past them is refused before anything rasterises it.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/core/result.h"
#include "engine/core/vec.h"

namespace engine {

inline constexpr int kLargestSpriteSide = 4096;                // pixels, each side
inline constexpr long kMostSpritePixels = 4096L * 1024;        // width times height
inline constexpr size_t kLargestSpriteFile = size_t{1} << 20;  // bytes
// Numbers in an SVG's path data (its d and points attributes), and its elements: the cost of
// rasterising grows with both.
inline constexpr int kMostPathNumbers = 20'000;
inline constexpr int kMostSvgElements = 5'000;

// Fails with what is wrong: "it declares no size in pixels (width and height, or a
// viewBox)", "it declares 16000 x 16000 pixels: at most 4096 a side and 4194304 in all", "it
// has more than 20000 numbers of path data". Units are read as an SVG rasteriser reads them, at 96 pixels an
// inch.
Result<Vec2> SvgDeclaredSize(std::string_view svg);

// The size in a PNG's header, bounded as above; fails for bytes that are no PNG.
Result<Vec2> PngDeclaredSize(std::string_view png);

}  // namespace engine
