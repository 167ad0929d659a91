/*
 * Runs the steps of one frame in a fixed order, with the fixed steps and their physics finished
 * before any Update sees the result.
 */
#include "engine/app/frame.h"

#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/tween/tween_system.h"

namespace engine {

void Tick(Scene& scene) {
  Time& time = scene.time;
  PhysicsWorld* physics = PhysicsWorld::Find(scene);
  // The count may be 0, and then neither FixedUpdate nor physics runs in this frame.
  for (int steps = scene.TakeFixedSteps(); steps > 0; --steps) {
    time.BeginFixedStep();
    scene.FixedUpdate();
    if (physics) physics->Step(time.fixedDeltaTime);
    time.EndFixedStep();
  }
  scene.StartPending();
  scene.Update();
  scene.ResumeRoutines();
  if (TweenSystem* tweens = TweenSystem::Find(scene)) tweens->Advance(time.deltaTime);
  scene.LateUpdate();
  scene.EndFrame();
}

void RunFrame(Scene& scene, float realSeconds) {
  scene.BeginFrame(realSeconds);
  Tick(scene);
}

}  // namespace engine
