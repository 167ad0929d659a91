// The way the long-lived managers make themselves reachable: an Instance claimed by the
// first one woken in a scene, kept across that scene's loads, and read through a handle.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace inkwall {

// What a manager does with itself when it wakes while another one holds Instance.
enum class OnDuplicate {
  KeepAlive,      // stays in the scene, unregistered
  DestroyObject,  // destroys its own scene object
};

// A manager T derives from engine::Component and from ManagerSingleton<T>, and calls
// ClaimInstance(*this) in its Awake. Each scene has its own Instance, so that a level built in
// a scene of its own (a preview) reaches its own managers, or none, and never the game's.
// Nothing clears Instance; it reads empty once the manager is destroyed, so it never points
// at a dead component.
template <class T>
class ManagerSingleton {
 public:
  // The manager of the active scene, the one code without a scene at hand works in.
  static T* Instance() {
    const engine::Scene* scene = engine::Scene::Active();
    return scene ? Of(*scene) : nullptr;
  }
  // The manager that scene has, if any.
  static T* Of(const engine::Scene& scene) {
    const Claim* claim = scene.FindLocal<Claim>();
    return claim ? claim->instance.get() : nullptr;
  }

 protected:
  // Becomes Instance of its scene when none is held there and marks the object to survive
  // scene loads. Returns whether `self` is Instance afterwards.
  static bool ClaimInstance(T& self, OnDuplicate onDuplicate = OnDuplicate::KeepAlive) {
    engine::Handle<T>& instance = self.scene().template Local<Claim>().instance;
    if (instance.get() == &self) return true;
    if (instance) {
      if (onDuplicate == OnDuplicate::DestroyObject) self.scene().Destroy(self.object());
      return false;
    }
    instance = self.template HandleOf<T>();
    // Only root objects are kept when a scene's content is replaced; a manager placed
    // under another object keeps the whole tree it lives in.
    engine::Object* root = &self.object();
    while (engine::Transform* parent = root->transform().parent()) root = &parent->object();
    root->dontDestroyOnLoad = true;
    return true;
  }

 private:
  struct Claim {
    engine::Handle<T> instance;
  };
};

}  // namespace inkwall
