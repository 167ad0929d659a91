/*
 * Takes a component through waking, enabling and disabling, and hands its routines to the scene.
 * The awoken_ and enableNotified_ flags let callers repeat a notification without a callback
 * running twice.
 */
#include "engine/core/component.h"

#include "engine/core/log.h"
#include "engine/core/methods.h"
#include "engine/core/scene.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
const Time& Component::time() const { return object_->scene().time; }
Random& Component::random() const { return object_->scene().random; }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (enabled)
    NotifyEnable();
  else
    NotifyDisable();
}

void Component::Wake() {
  if (awoken_ || destroyed_) return;
  // Set before Awake runs, so that a nested Wake returns at once and a SetEnabled(true) inside
  // Awake can already deliver OnEnable.
  awoken_ = true;
  scene().Woke(*this);
  Awake();
}

void Component::NotifyEnable() {
  if (!awoken_ || enableNotified_ || !isActiveAndEnabled()) return;
  enableNotified_ = true;
  OnEnable();
}

void Component::NotifyDisable() {
  // OnDisable only answers an OnEnable that was delivered; a component disabled before it woke
  // gets neither.
  if (!enableNotified_) return;
  enableNotified_ = false;
  OnDisable();
}

RoutineId Component::StartCoroutine(Routine routine) {
  if (!object_->activeInHierarchy() || destroyed_) {
    Log::Warning("routine not started: '" + object_->name + "' is inactive");
    return 0;
  }
  return scene().routines_.Start(this, std::move(routine));
}

void Component::StopCoroutine(RoutineId id) { scene().routines_.Stop(id); }

void Component::StopAllCoroutines() { scene().routines_.StopAll(this); }

namespace {

// The name is taken by value because the coroutine frame must still hold it after the wait, when
// Invoke has long returned.
Routine DelayedCall(Component& self, std::string method, float delay) {
  co_await Wait(delay);
  if (const auto* call = Methods::Find(self, method))
    (*call)(self);
  else
    Log::Error("Invoke: '" + self.object().name + "' has no method '" + method + "'");
}

}  // namespace

void Component::Invoke(std::string method, float delay) {
  StartCoroutine(DelayedCall(*this, std::move(method), delay));
}

}  // namespace engine
