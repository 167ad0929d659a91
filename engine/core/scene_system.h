// A part of the engine that lives beside a scene's objects (physics, tweens) and takes its
// turn at fixed points of the frame.
#pragma once

namespace engine {

class Object;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // Each fixed step: before and after every component's FixedUpdate.
  virtual void BeforeFixedUpdate(float /*step*/) {}
  virtual void AfterFixedUpdate(float /*step*/) {}
  // Each frame, after the routines resumed (tweens advance here).
  virtual void AfterRoutines(float /*deltaTime*/) {}
  // An object leaves the scene (called for each object of a destroyed tree).
  virtual void OnObjectDestroyed(Object&) {}
};

}  // namespace engine
