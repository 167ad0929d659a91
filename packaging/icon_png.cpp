// Draws the game's icon at the sizes a desktop asks for, with the rasteriser that draws the
// game's sprites, so that the icon looks as the game does:
//   icon_png ICON.svg OUT_DIR NAME SIZE...   writes OUT_DIR/<S>x<S>/apps/NAME.png for each size
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "engine/core/parse_decimal.h"
#include "engine/core/read_file.h"
#include "engine/render/sdl/render_target.h"
#include "engine/render/sdl/svg_raster.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: icon_png ICON.svg OUT_DIR NAME SIZE...\n");
    return 2;
  }
  try {
    const auto svg = engine::ReadFile(argv[1]);
    if (!svg) throw std::runtime_error(std::string(argv[1]) + ": " + svg.reason());
    for (int i = 4; i < argc; ++i) {
      const auto size = engine::ParseDecimal<int>(argv[i]);
      if (!size || *size <= 0) throw std::runtime_error(std::string("not a size in pixels: ") + argv[i]);
      // The icon's box is square, so one side sets the scale.
      auto raster = engine::SvgRaster::Make(*svg, {1, 1}, *size, *size, 0);
      if (!raster.surface) throw std::runtime_error(std::string(argv[1]) + ": the SVG does not rasterise");
      const auto folder =
          std::filesystem::path(argv[2]) / (std::to_string(*size) + "x" + std::to_string(*size)) / "apps";
      std::filesystem::create_directories(folder);
      engine::SavePng(raster.surface.get(), folder / (std::string(argv[3]) + ".png"));
    }
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "icon_png: %s\n", e.what());
    return 1;
  }
}
