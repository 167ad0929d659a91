// The way the long-lived managers make themselves reachable: a static Instance claimed by
// the first one woken, kept across scene loads, and read through a handle.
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
// ClaimInstance(*this) in its Awake. Nothing clears Instance; it reads empty once the
// manager is destroyed, so no static ever points at a dead component.
template <class T>
class ManagerSingleton {
 public:
  static T* Instance() { return instance_.get(); }

 protected:
  // Becomes Instance when none is held and marks the object to survive scene loads.
  // Returns whether `self` is Instance afterwards.
  static bool ClaimInstance(T& self, OnDuplicate onDuplicate = OnDuplicate::KeepAlive) {
    if (instance_.get() == &self) return true;
    if (instance_) {
      if (onDuplicate == OnDuplicate::DestroyObject) self.scene().Destroy(self.object());
      return false;
    }
    instance_ = self.template HandleOf<T>();
    // Only root objects are kept when a scene's content is replaced; a manager placed
    // under another object keeps the whole tree it lives in.
    engine::Object* root = &self.object();
    while (engine::Transform* parent = root->transform().parent()) root = &parent->object();
    root->dontDestroyOnLoad = true;
    return true;
  }

 private:
  inline static engine::Handle<T> instance_;
};

}  // namespace inkwall
