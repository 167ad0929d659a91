#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {
// Share of the time InFlash spends easing in before its flash.
constexpr float kFlashStart = 0.75f;
// How far back towards the start the flash dips.
constexpr float kFlashDepth = 0.5f;
// OutBack's overshoot constant (about 10% past the end).
constexpr float kBack = 1.70158f;
}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuad:
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InFlash: {
      if (t < kFlashStart) {
        const float u = t / kFlashStart;
        return u * u * u;
      }
      const float flash = (t - kFlashStart) / (1 - kFlashStart);
      return 1 - kFlashDepth * std::sin(std::numbers::pi_v<float> * flash);
    }
  }
  return t;
}

}  // namespace engine
