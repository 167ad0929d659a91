// A scene object: a name, a tag, a layer, an active flag, a transform and its components.
// Objects are created and destroyed by their Scene; callers keep Handle<Object>.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace engine {

class Scene;

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(Scene& scene, std::string name);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Handle<Object> handle() { return Handle<Object>(this, weak_from_this()); }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Deactivating disables every component below (OnDisable), stops their routines and
  // hides the tree from updates; activating enables them again (OnEnable, Awake first
  // for components that never woke).
  void SetActive(bool active);
  bool CompareTag(std::string_view t) const { return tag == t; }

  // Marked for destruction at the end of the frame (with its children).
  bool destroyed() const { return destroyed_; }
  // Kept when the scene's content is replaced.
  bool dontDestroyOnLoad = false;

  // Adds a component; it wakes at once when the object is active (and not being built
  // from a template, where the whole tree wakes together at the end).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_shared<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  Component& AddComponent(std::shared_ptr<Component> component) {
    Component& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    AppendComponents(found);
    return found;
  }
  // Searches this object and its descendants, depth first; inactive ones only on request.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    return includeInactive || activeInHierarchy() ? FirstInTree<T>(includeInactive) : nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> found;
    if (includeInactive || activeInHierarchy()) AppendInTree(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetComponentInParent() {
    for (Object* o = this; o; o = o->transform_.parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& components() const { return components_; }

 private:
  friend class Scene;
  friend class Component;
  friend class Transform;

  void Attach(std::shared_ptr<Component> component);
  void PropagateActivation(bool becameActive);
  template <class T>
  void AppendComponents(std::vector<T*>& found) const {
    for (auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
  }
  // The tree searches below start at an object already known to be active in the hierarchy
  // (or with inactive ones included), so each child only needs its own flag checked.
  template <class T>
  void AppendInTree(std::vector<T*>& found, bool includeInactive) const {
    AppendComponents(found);
    for (auto& child : transform_.children_)
      if (includeInactive || child->activeSelf_) child->AppendInTree(found, includeInactive);
  }
  template <class T>
  T* FirstInTree(bool includeInactive) const {
    if (T* t = GetComponent<T>()) return t;
    for (auto& child : transform_.children_)
      if (includeInactive || child->activeSelf_)
        if (T* t = child->template FirstInTree<T>(includeInactive)) return t;
    return nullptr;
  }

  Scene& scene_;
  Transform transform_;
  std::vector<std::shared_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool destroyed_ = false;
  // activeInHierarchy() as last worked out, good while the scene's tree has not changed
  // since: every update of every component asks it, and walking up the tree each time was
  // much of a frame's cost.
  mutable bool activeInHierarchy_ = false;
  mutable uint64_t activeInHierarchyAt_ = 0;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

}  // namespace engine
