// How a scene renderer draws what the scene does not say: where the sprites and the font are,
// the colour behind the world and the bars around the picture.
#pragma once

#include <filesystem>

#include "engine/core/vec.h"

namespace engine {

// The font labels are drawn in unless a renderer is given another.
inline constexpr const char* kDefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

struct SceneRendererDef {
  std::filesystem::path spriteFolder;  // where <sprite>.svg files are, e.g. content/sprites
  std::filesystem::path fontFile = kDefaultFontFile;
  Color background{0.75f, 0.9f, 0.95f, 1};  // behind the world, inside the picture
  Color bars{0, 0, 0, 1};                   // the letterbox around the picture
};

}  // namespace engine
