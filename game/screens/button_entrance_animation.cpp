/*
 * Plays a button's entrance as a routine started on each enable: scale 0, the subclass's delay,
 * growth to 1, a sound, then AfterEntrance, which a subclass can override to keep the button
 * moving.
 */
#include "game/screens/button_entrance_animation.h"

#include "engine/core/object.h"
#include "engine/tween/loop_type.h"
#include "engine/tween/scale_chain.h"
#include "engine/tween/tween_system.h"
#include "game/audio/sound_controller.h"

namespace inkwall {

void ButtonEntranceAnimation::OnEnable() {
  transform().SetLocalScale({0, 0});
  StartCoroutine(Entrance());
}

engine::Routine ButtonEntranceAnimation::Entrance() {
  if (const float delay = Delay(); delay > 0) co_await engine::Wait(delay);
  engine::TweenSystem::Of(scene()).Scale(transform(), 1, kGrowSeconds);
  co_await engine::Wait(kGrowSeconds);
  SoundController::PlaySoundEffect(&SoundController::ShowButtonSound);
  StartCoroutine(AfterEntrance());
}

engine::Routine ButtonEntranceAnimation::AfterEntrance() { co_return; }

engine::Routine NextButtonAnimation::AfterEntrance() {
  constexpr float kBreathEvery = 2;
  auto& tweens = engine::TweenSystem::Of(scene());
  while (true) {
    // The chain lasts 0.8 s, which leaves 1.2 s at 0.96 before the next breath.
    engine::ScaleChain(tweens, transform(), {{{1.03f, 1.03f}, 0.3f}, {{0.96f, 0.96f}, 0.5f}});
    co_await engine::Wait(kBreathEvery);
  }
}

void SkipButtonOnResultAnimation::OnEnable() {
  // The pulse is a tween without end that outlives the routine which began it. It is stopped
  // before the base sets scale 0, or it would go on writing the scale.
  engine::TweenSystem::Of(scene()).Kill(object());
  ButtonEntranceAnimation::OnEnable();
}

engine::Routine SkipButtonOnResultAnimation::AfterEntrance() {
  engine::TweenSystem::Of(scene()).Scale(transform(), 1.1f, 0.5f).SetLoops(-1, engine::LoopType::Restart);
  co_return;
}

}  // namespace inkwall
