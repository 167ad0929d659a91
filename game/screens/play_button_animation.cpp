#include "game/screens/play_button_animation.h"

#include "engine/core/object.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace inkwall {
namespace {

constexpr int kColourSteps = 10;
constexpr float kColourStepSeconds = 0.02f;

// The anchored position of the first child, which the shakes move.
engine::RectTransform* FirstChildRect(engine::Transform& t) {
  return t.childCount() > 0 ? t.GetChild(0).object().GetComponent<engine::RectTransform>() : nullptr;
}

void ShakeFirstChild(engine::TweenSystem& tweens, engine::Transform& t, float seconds, float strength,
                     float vibrato) {
  if (auto* rect = FirstChildRect(t)) engine::ShakeAnchored(tweens, *rect, seconds, strength, vibrato);
}

}  // namespace

void PlayButtonAnimation::Start() { StartCoroutine(Cycle()); }

// Routines end when the object is hidden and Start never runs again, so the cycle stops
// for good the first time the button leaves the screen.
engine::Routine PlayButtonAnimation::Cycle() {
  auto& tweens = engine::TweenSystem::Of(scene());
  auto self = object().handle();
  while (true) {
    tweens.Scale(transform(), {1.05f, 1.05f}, 0.2f).OnComplete([&tweens, self] {
      if (self) ShakeFirstChild(tweens, self->transform(), 0.3f, 15, 50);
    });
    auto* image = GetComponent<engine::Image>();
    if (image) image->color = {1, 1, 1, 1};
    for (int i = 0; i < kColourSteps; ++i) co_await engine::Wait(kColourStepSeconds);
    co_await engine::Wait(0.5f);
    for (int i = 1; i <= kColourSteps; ++i) {
      if ((image = GetComponent<engine::Image>())) {
        const float grey = 1 - 0.02f * static_cast<float>(i);
        image->color = {grey, grey, grey, 1};
      }
      co_await engine::Wait(kColourStepSeconds);
    }
    tweens.Scale(transform(), {0.85f, 0.85f}, 0.4f).OnComplete([&tweens, self] {
      if (!self) return;
      if (auto* image = self->GetComponent<engine::Image>()) image->color = {0.8f, 0.8f, 0.8f, 1};
      ShakeFirstChild(tweens, self->transform(), 0.2f, 10, 40);
    });
    co_await engine::Wait(1);
  }
}

}  // namespace inkwall
