#include "engine/core/random.h"

namespace engine {

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

float Random::Range(float min, float max) {
  if (max <= min) return min;
  // Draw in [0, 1] inclusive so that both ends can come up.
  const float unit =
      static_cast<float>(engine_() - engine_.min()) / static_cast<float>(engine_.max() - engine_.min());
  return min + (max - min) * unit;
}

}  // namespace engine
