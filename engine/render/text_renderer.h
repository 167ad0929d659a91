// A line of text drawn in the world, centred on its object's position: labels that belong to
// level objects (a countdown on a bomb) and move, hide and scale with them.
#pragma once

#include <string>

#include "engine/core/vec.h"
#include "engine/render/renderer.h"

namespace engine {

class TextRenderer : public Renderer {
 public:
  std::string text;
  Color color;
  // The height of a line in world units before the object's scale.
  float size = 0.5f;
};

}  // namespace engine
