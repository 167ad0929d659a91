// What an animation state does to the drawing of a sprite at one moment: drawn on top of the
// object's transform, never written into it, because physics owns the bodies' transforms.
#pragma once

#include <string>

#include "engine/core/vec.h"

namespace engine {

struct AnimationPose {
  // Added to the drawn position, in world units.
  Vec2 offset{0, 0};
  // Added to the drawn angle, in degrees counter-clockwise.
  float rotation = 0;
  // Multiplies the drawn size.
  float scale = 1;
  // Multiplies the sprite's alpha.
  float alpha = 1;
  // The sprite to draw instead of the renderer's own; empty keeps the renderer's.
  std::string sprite;
};

}  // namespace engine
