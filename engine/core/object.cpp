/*
 * Works out whether an object is active, counting its ancestors, and carries a change down to
 * components and children.
 */
#include "engine/core/object.h"

#include "engine/core/scene.h"

namespace engine {

Object::Object(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

Object::~Object() = default;

bool Object::activeInHierarchy() const {
  if (activeInHierarchyAt_ != scene_.treeChanges_) {
    activeInHierarchy_ = activeSelf_ && (!transform_.parent_ || transform_.parent_->activeInHierarchy());
    activeInHierarchyAt_ = scene_.treeChanges_;
  }
  return activeInHierarchy_;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  // The call above has just cached the old answer, and the call below would return it again if the
  // scene's treeChanges_ stayed the same.
  scene_.TreeChanged();
  const bool now = activeInHierarchy();
  if (was != now) PropagateActivation(now);
}

void Object::PropagateActivation(bool becameActive) {
  // Components are visited by index: a callback may add components to this object.
  for (size_t i = 0; i < components_.size(); ++i) {
    // A callback may have flipped the activation again; stop following the old change.
    if (activeInHierarchy() != becameActive) return;
    // A copy of the pointer, since a callback that adds components can reallocate the vector.
    auto component = components_[i];
    if (component->destroyed_) continue;
    if (becameActive) {
      if (!scene_.wakeDeferred()) {
        component->Wake();
        component->NotifyEnable();
      }
    } else {
      component->NotifyDisable();
      component->StopAllCoroutines();
    }
  }
  // Copied because callbacks may change the child list; a child since moved elsewhere is skipped,
  // as is one inactive by its own flag, whose state does not change.
  auto children = transform_.children_;
  for (auto& child : children)
    if (child->activeSelf_ && child->transform_.parent_ == this) child->PropagateActivation(becameActive);
}

void Object::Attach(std::shared_ptr<Component> component) {
  // Set first, because waking reaches the scene through object_.
  component->object_ = this;
  components_.push_back(component);
  scene_.Register(*component);
  if (activeInHierarchy() && !scene_.wakeDeferred()) {
    component->Wake();
    component->NotifyEnable();
  }
}

}  // namespace engine
