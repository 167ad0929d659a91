// How a shake moves its target: for how long, how far, how often and how erratically.
// A shake passes through random offsets around the start and ends exactly on the start.
#pragma once

#include "engine/core/vec.h"

namespace engine {

struct ShakeDef {
  float duration = 0.5f;
  // Largest offset along each axis, in the shaken value's units.
  Vec2 strength{1, 1};
  // Direction changes per second of the shake (at least two in all).
  float vibrato = 10;
  // Degrees by which each new direction may stray from the reverse of the last one:
  // 0 shakes back and forth along one line, 180 anywhere.
  float randomness = 90;
  // Rounds the shaken value to whole units (pixel-exact user interface).
  bool snapping = false;
  // The offsets shrink to nothing over the shake instead of keeping their strength.
  bool fadeOut = true;
};

}  // namespace engine
