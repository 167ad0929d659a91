// Colour and fade tweens for any component that carries a public `Color color` (sprites,
// images, texts): one form for all of them, through checked handles.
#pragma once

#include <concepts>

#include "engine/core/component.h"
#include "engine/core/vec.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"

namespace engine {

template <class T>
concept Tintable = std::derived_from<T, Component> && requires(T& t) {
  { t.color } -> std::same_as<Color&>;
};

// Tweens the whole colour, alpha included.
template <Tintable T>
Tween Tint(TweenSystem& tweens, T& target, Color end, float duration) {
  Handle<T> h = target.template HandleOf<T>();
  return tweens.To(
      target, [h] { return h->color; }, [h](Color c) { h->color = c; }, end, duration);
}

// Tweens the alpha alone, so that the tint stays free for another tween.
template <Tintable T>
Tween Fade(TweenSystem& tweens, T& target, float alpha, float duration) {
  Handle<T> h = target.template HandleOf<T>();
  return tweens.To(
      target, [h] { return h->color.a; }, [h](float a) { h->color.a = a; }, alpha, duration);
}

}  // namespace engine
