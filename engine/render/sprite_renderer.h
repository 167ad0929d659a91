// A sprite drawn at its object's transform: which SVG, tinted how, mirrored or not, and
// whether a sprite mask cuts it.
#pragma once

#include <string>

#include "engine/core/vec.h"
#include "engine/render/renderer.h"

namespace engine {

// How a sprite meets the sprite masks that overlap it.
enum class SpriteMaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

class SpriteRenderer : public Renderer {
 public:
  std::string sprite;  // the file stem of an SVG under content/sprites; empty draws nothing
  Color color;         // multiplies the sprite's own colours
  bool flipX = false;
  bool flipY = false;
  SpriteMaskInteraction maskInteraction = SpriteMaskInteraction::None;
};

}  // namespace engine
