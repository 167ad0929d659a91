/*
 * Animates the label in one routine per showing: tweens move it, and the waits between them set
 * the pace.
 */
#include "game/screens/ouch_text_animation.h"

#include "engine/tween/tween_system.h"
#include "engine/tween/ui/ui_tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace inkwall {
namespace {

constexpr float kX = -100;
constexpr float kRest = 250;
constexpr int kBlinkStates = 9;

}  // namespace

void OuchTextAnimation::OnEnable() { StartCoroutine(Drop()); }

engine::Routine OuchTextAnimation::Drop() {
  auto* rect = ouchObj ? ouchObj->GetComponent<engine::RectTransform>() : nullptr;
  auto* image = ouchObj ? ouchObj->GetComponent<engine::Image>() : nullptr;
  if (!rect || !image) co_return;
  // The label can be destroyed during a wait, so handles are kept and tested afterwards in place
  // of the raw pointers.
  const auto label = rect->HandleOf<engine::RectTransform>();
  const auto look = image->HandleOf<engine::Image>();
  auto& tweens = engine::TweenSystem::Of(scene());
  look->SetEnabled(false);
  label->anchoredPosition = {kX, 500};
  co_await engine::Wait(1);
  if (!label || !look) co_return;
  look->SetEnabled(true);
  engine::MoveAnchored(tweens, *label, {kX, kRest}, 0.5f);
  co_await engine::Wait(0.5f);
  if (!label) co_return;
  engine::MoveAnchored(tweens, *label, {kX, 280}, 0.05f);
  // Longer than the 0.05 s rise to 280, so the fall back to 250 does not start while the rise
  // still runs.
  co_await engine::Wait(0.1f);
  if (!label) co_return;
  engine::MoveAnchored(tweens, *label, {kX, kRest}, 0.03f);
  co_await engine::Wait(0.15f);
  for (int state = 0; state < kBlinkStates; ++state) {
    if (!look) co_return;
    // States run from 0 to 8: even ones show and odd ones hide, so the last leaves the label
    // visible and needs no wait after it.
    look->SetEnabled(state % 2 == 0);
    if (state + 1 < kBlinkStates) co_await engine::Wait(0.1f);
  }
}

}  // namespace inkwall
