#include "game/actors/shuttle.h"

#include "engine/tween/tween_system.h"
#include "game/core/level_context.h"

namespace inkwall {

// Taken once the level is in place: it wakes before the game manager scales and places it.
void Shuttle::Start() { startPoint = Coordinate(); }

void Shuttle::Awake() { CallOnDrawComplete(lvController, *this, &Shuttle::Trip); }

float Shuttle::Coordinate() const {
  const engine::Vec2 at = transform().position();
  return axis_ == Axis::X ? at.x : at.y;
}

engine::Tween Shuttle::Leg(float to) {
  auto& tweens = engine::TweenSystem::Of(scene());
  engine::Tween leg =
      axis_ == Axis::X ? tweens.MoveX(transform(), to, time) : tweens.MoveY(transform(), to, time);
  leg.SetEase(engine::Ease::Linear);
  return leg;
}

void Shuttle::Trip() {
  Leg(endValue).OnComplete([self = HandleOf<Shuttle>()] {
    if (!self) return;
    self->Leg(self->startPoint).OnComplete([self] {
      if (self && self->loop) self->Trip();
    });
  });
}

}  // namespace inkwall
