// The base of every behaviour attached to a scene object. The engine calls, in this order:
//   Awake      once, when the object is first active (a template's tree wakes after it is built)
//   OnEnable   after Awake and each time the component or its object becomes enabled/active
//   Start      once, in the update phase after it was enabled, before its first Update
//   FixedUpdate every physics step; Update and LateUpdate once a frame
//   OnDisable  when it or its object is disabled, deactivated or destroyed
//   OnDestroy  once, at the end of the frame in which it (or its object) was destroyed
// Contact and trigger callbacks come after each physics step. Deactivating the object stops
// the component's routines; disabling only the component stops its updates, not its routines.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"

namespace engine {

class Object;
class Scene;
class Transform;
class Random;
class Collider2D;
struct Collision2D;

class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Object& object() const { return *object_; }
  Transform& transform() const;
  Scene& scene() const;
  const Time& time() const;
  Random& random() const;
  Handle<Component> handle() { return Handle<Component>(this, weak_from_this()); }
  template <class T>
  Handle<T> HandleOf() {
    return HandleCast<T>(handle());
  }

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // A component that keeps these of the base (they do nothing) is passed over by the scene
  // from the first call on: most components have no per-frame work.
  virtual void FixedUpdate() { emptyPhases_ |= kFixedUpdatePhase; }
  virtual void Update() { emptyPhases_ |= kUpdatePhase; }
  virtual void LateUpdate() { emptyPhases_ |= kLateUpdatePhase; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnApplicationFocus(bool) {}
  virtual void OnApplicationPause(bool) {}

  // Starts a routine owned by this component; it runs at once up to its first wait.
  // Refused (with a log line) while the object is inactive.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();
  // Calls this component's operation registered under `method` after `delay` seconds of
  // scaled time; a routine, so deactivation cancels it like any other.
  void Invoke(std::string method, float delay);

 private:
  friend class Object;
  friend class Scene;

  enum Phase : uint8_t { kFixedUpdatePhase = 1, kUpdatePhase = 2, kLateUpdatePhase = 4 };

  void Wake();
  void NotifyEnable();
  void NotifyDisable();

  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableNotified_ = false;  // between OnEnable and OnDisable
  bool destroyed_ = false;
  bool doomed_ = false;      // marked for destruction at the end of the frame
  uint8_t emptyPhases_ = 0;  // the phases whose call is the base's, which does nothing
  uint64_t serial_ = 0;      // its place in the scene's creation order
};

// The handle of a component where its type is known: HandleOf<T>() without the cast.
template <class T>
Handle<T> HandleTo(T& component) {
  return Handle<T>(&component, component.weak_from_this());
}

}  // namespace engine

// Object's definition completes Component::GetComponent.
#include "engine/core/object.h"
