/*
 * Adapts user-interface properties to the system's To and Shake: the accessors capture a handle to
 * the component, which is also the target, so the tween ends with it.
 */
#include "engine/tween/ui/ui_tweens.h"

namespace engine {

Tween MoveAnchored(TweenSystem& tweens, RectTransform& rect, Vec2 anchoredPosition, float duration) {
  Handle<RectTransform> h = rect.HandleOf<RectTransform>();
  return tweens.To(
      rect, [h] { return h->anchoredPosition; }, [h](Vec2 p) { h->anchoredPosition = p; }, anchoredPosition,
      duration);
}

Tween ShakeAnchored(TweenSystem& tweens, RectTransform& rect, float duration, Vec2 strength, float vibrato,
                    float randomness, bool snapping, bool fadeOut) {
  Handle<RectTransform> h = rect.HandleOf<RectTransform>();
  return tweens.Shake(
      rect, [h] { return h->anchoredPosition; }, [h](Vec2 p) { h->anchoredPosition = p; },
      ShakeDef{duration, strength, vibrato, randomness, snapping, fadeOut});
}

Tween Fill(TweenSystem& tweens, Image& image, float amount, float duration) {
  Handle<Image> h = image.HandleOf<Image>();
  // Each step passes through SetFillAmount, which clamps to 0..1, so an ease that overshoots rests
  // at the bound.
  return tweens.To(
      image, [h] { return h->fillAmount(); }, [h](float a) { h->SetFillAmount(a); }, amount, duration);
}

}  // namespace engine
