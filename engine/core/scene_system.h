// A part of the engine that lives beside a scene's objects (physics, tweens): components find
// it through their scene, and it hears when an object leaves the scene.
#pragma once

namespace engine {

class Object;

class SceneSystem {
 public:
  virtual ~SceneSystem() = default;
  // An object leaves the scene (called for each object of a destroyed tree).
  virtual void OnObjectDestroyed(Object&) {}
};

}  // namespace engine
