/*
 * Pushes the listed bodies and the drawn stroke at each physics step, without waiting for the
 * stroke to be complete; completion only starts an endless wind puff. The puff's rise is a tween
 * whose end starts the next one, while its fade runs beside it as a coroutine.
 */
#include "game/actors/fan_controller.h"

#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_system.h"
#include "game/actors/frame_force.h"
#include "game/core/game_play.h"
#include "game/core/level_context.h"

namespace inkwall {

void FanController::Awake() {
  if (wind) wind->SetActive(false);
  mIsDrawComplete = false;
  CallOnDrawComplete(lvController, *this, &FanController::StartWind);
}

void FanController::StartWind() {
  mIsDrawComplete = true;
  LoopWind();
}

void FanController::FixedUpdate() {
  // From the start: bodies that are not dynamic yet simply do not move.
  const engine::Vec2 push = StepForce(force, time());
  for (const auto& body : playerRigLst)
    if (body) body->AddForce(push);
  if (const GamePlay* game = GamePlay::Instance())
    if (engine::Object* stroke = game->drawObject())
      if (auto* body = stroke->GetComponent<engine::Rigidbody2D>()) body->AddForce(push);
}

void FanController::LoopWind() {
  if (!wind) return;
  wind->SetActive(true);
  wind->transform().SetLocalPosition({0, kPuffFrom});
  engine::TweenSystem::Of(scene())
      .LocalMove(wind->transform(), {0, kPuffTo}, kPuffSeconds)
      .OnComplete([self = HandleOf<FanController>()] {
        if (self) self->LoopWind();
      });
  // The previous fade is ended first, so that two never write the sprite's alpha at once.
  StopAllCoroutines();
  StartCoroutine(IE_FadeWind());
}

engine::Routine FanController::IE_FadeWind() {
  float alpha = 1;
  for (int step = 0; step < kFadeSteps; ++step) {
    // The first step already shows 0.9 and the tenth about 0, so the puff vanishes before its
    // 0.7-second rise ends.
    alpha -= 1.0f / kFadeSteps;
    if (wind)
      if (auto* sprite = wind->GetComponent<engine::SpriteRenderer>()) sprite->color = {1, 1, 1, alpha};
    co_await engine::Wait(kFadeStepSeconds);
  }
}

}  // namespace inkwall
