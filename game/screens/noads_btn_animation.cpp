/*
 * Repeats a button's shake and stepwise fill in one endless routine.
 */
#include "game/screens/noads_btn_animation.h"

#include "engine/core/object.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace inkwall {

void NoadsBtnAnimation::Start() { StartCoroutine(Cycle()); }

engine::Routine NoadsBtnAnimation::Cycle() {
  constexpr int kFillSteps = 10;
  auto& tweens = engine::TweenSystem::Of(scene());
  while (true) {
    if (auto* rect = GetComponent<engine::RectTransform>())
      engine::ShakeAnchored(tweens, *rect, 0.4f, 10, 50);
    for (int i = 1; i <= kFillSteps; ++i) {
      // Looked up at each step, so no pointer is held across the waits, and a button without a
      // child or image just keeps time.
      if (transform().childCount() > 0)
        if (auto* fill = transform().GetChild(0).object().GetComponent<engine::Image>())
          fill->SetFillAmount(0.1f * static_cast<float>(i));
      co_await engine::Wait(0.08f);
    }
    // Ten steps of 0.08 s and this pause make the 5.8 s cycle; the 0.4 s shake ends halfway
    // through the fill.
    co_await engine::Wait(5);
  }
}

}  // namespace inkwall
