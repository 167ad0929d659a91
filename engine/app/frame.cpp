#include "engine/app/frame.h"

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_system.h"

namespace engine {

TickTimes Tick(Scene& scene) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point start = Clock::now();
  Time& time = scene.time;
  PhysicsWorld* physics = PhysicsWorld::Find(scene);
  for (int steps = scene.TakeFixedSteps(); steps > 0; --steps) {
    time.BeginFixedStep();
    scene.FixedUpdate();
    if (physics) physics->Step(time.fixedDeltaTime);
    time.EndFixedStep();
  }
  const Clock::time_point stepped = Clock::now();
  scene.StartPending();
  scene.Update();
  scene.ResumeRoutines();
  if (TweenSystem* tweens = TweenSystem::Find(scene)) tweens->Advance(time.deltaTime);
  scene.LateUpdate();
  scene.EndFrame();
  return {stepped - start, Clock::now() - stepped};
}

void RunFrame(Scene& scene, float realSeconds) {
  scene.BeginFrame(realSeconds);
  Tick(scene);
}

}  // namespace engine
