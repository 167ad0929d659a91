// Tweens of user-interface properties: a RectTransform's anchored position (moved or
// shaken, in canvas units) and an Image's fill amount. Colours and fades: color_tweens.h.
#pragma once

#include "engine/core/vec.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Tween MoveAnchored(TweenSystem& tweens, RectTransform& rect, Vec2 anchoredPosition, float duration);

// Shakes the anchored position and puts it back where it was.
Tween ShakeAnchored(TweenSystem& tweens, RectTransform& rect, float duration, Vec2 strength,
                    float vibrato = 10, float randomness = 90, bool snapping = false, bool fadeOut = true);
inline Tween ShakeAnchored(TweenSystem& tweens, RectTransform& rect, float duration, float strength,
                           float vibrato = 10, float randomness = 90, bool snapping = false,
                           bool fadeOut = true) {
  return ShakeAnchored(tweens, rect, duration, Vec2{strength, strength}, vibrato, randomness, snapping,
                       fadeOut);
}

// Tweens how much of the image shows (0..1, as the image keeps it).
Tween Fill(TweenSystem& tweens, Image& image, float amount, float duration);

}  // namespace engine
