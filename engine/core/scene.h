// The loaded scene: it owns the object trees, runs the frame in its fixed order and keeps
// the game time, the random source and the routines of everything in it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/routine_scheduler.h"
#include "engine/core/scene_system.h"
#include "engine/core/time.h"

namespace engine {

class Scene {
 public:
  explicit Scene(uint32_t seed = 1);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Time time;
  Random random;

  // The scene that code without a scene at hand (lazily created singletons) works in:
  // the first scene made, until another is made active; empty once it is gone.
  static Scene* Active();
  static void SetActive(Scene* scene);

  // A new empty object, active, at the parent's origin (or the world's).
  Object& CreateObject(std::string name, Transform* parent = nullptr);
  // Marks for destruction at the end of this frame; children go with it.
  void Destroy(Object& object);
  void Destroy(Component& component);
  // Destroys every root object not kept across scene loads.
  void UnloadContent();
  // Destroys every object now, with their OnDisable and OnDestroy. An owner that keeps
  // systems beside the scene calls it before it destroys them.
  void Clear();

  // The first active object with that name (depth first from the roots, in order); a
  // slash-separated path ("Canvas/Game") walks from a root.
  Object* Find(std::string_view name) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    for (auto& root : roots_)
      if (!root->destroyed() && (includeInactive || root->activeSelf()))
        root->AppendInTree(found, includeInactive);
    return found;
  }
  const std::vector<std::shared_ptr<Object>>& roots() const { return roots_; }

  // While a deferral lives, added components do not wake; WakeTree wakes a built tree at
  // once, so that a template's components all see their fields and references set.
  class WakeDeferral {
   public:
    explicit WakeDeferral(Scene& scene) : scene_(scene) { ++scene_.wakeDeferrals_; }
    ~WakeDeferral() { --scene_.wakeDeferrals_; }
    WakeDeferral(const WakeDeferral&) = delete;
    WakeDeferral& operator=(const WakeDeferral&) = delete;

   private:
    Scene& scene_;
  };
  void WakeTree(Object& root);
  bool wakeDeferred() const { return wakeDeferrals_ > 0; }

  void AddSystem(SceneSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(SceneSystem& system);
  // The scene's system of type S, or nullptr when it has none.
  template <class S>
  S* FindSystem() const {
    for (SceneSystem* system : systems_)
      if (auto* found = dynamic_cast<S*>(system)) return found;
    return nullptr;
  }

  // One frame in the engine's order: BeginFrame advances the clock (input is read after
  // it), Tick runs fixed steps, starts, updates, routines, tweens, late updates and the
  // destruction of what was marked. RunFrame does both.
  void BeginFrame(float realSeconds) { time.BeginFrame(realSeconds); }
  void Tick();
  void RunFrame(float realSeconds) {
    BeginFrame(realSeconds);
    Tick();
  }
  int fixedStepsLastFrame() const { return fixedStepsLastFrame_; }

  void SendApplicationFocus(bool focus);

  RoutineScheduler& routines() { return routines_; }

 private:
  friend class Object;
  friend class Component;
  friend class Transform;

  void Register(Component& component);
  void FixedStep();
  void StartPending();
  void FlushDestroyed();
  void TearDown(Object& object);
  void TearDown(Component& component);
  std::shared_ptr<Object> TakeOwnership(Object& object);
  void Adopt(std::shared_ptr<Object> object, Transform* parent, int index = -1);

  template <class F>
  void ForEachLive(F&& f);
  template <class F>
  void ForEachSystem(F&& f);

  std::vector<std::shared_ptr<Object>> roots_;
  std::vector<Handle<Component>> components_;  // in creation order
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::vector<SceneSystem*> systems_;  // nullptr where one was removed during a pass
  int systemPasses_ = 0;               // passes over systems_ under way
  RoutineScheduler routines_;
  double fixedAccumulator_ = 0;
  int fixedStepsLastFrame_ = 0;
  int wakeDeferrals_ = 0;
};

}  // namespace engine
