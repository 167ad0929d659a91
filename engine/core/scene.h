// The loaded scene: it owns the object trees, runs the frame in its fixed order and keeps
// the game time, the random source and the routines of everything in it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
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
  // What `random` was seeded with, for sources of their own that follow the scene's seed.
  uint32_t seed() const { return seed_; }

  // The scene that code without a scene at hand (lazily created singletons) works in:
  // the one a run installed (engine/app/run_context.h); empty once it is gone. SetActive
  // returns the one it replaces.
  static Scene* Active();
  static Scene* SetActive(Scene* scene);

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

  // Components of one kind that must be found often and in the order they were enabled
  // (cameras) keep themselves on the scene's roster of their kind, between their OnEnable
  // and their OnDisable.
  std::vector<Handle<Component>>& Roster(std::type_index kind) { return rosters_[kind]; }
  const std::vector<Handle<Component>>& Roster(std::type_index kind) const {
    static const std::vector<Handle<Component>> none;
    const auto found = rosters_.find(kind);
    return found == rosters_.end() ? none : found->second;
  }

  // One T for this scene, made on first use and kept as long as the scene: what the code of
  // a scene's objects shares among them (a count, the one manager of a kind), kept here and
  // not in a static so that a second scene (a level built for its preview) never shares it.
  // Main thread only.
  template <class T>
  T& Local() {
    const size_t index = LocalIndex<T>();
    if (index >= locals_.size()) locals_.resize(index + 1);
    if (!locals_[index]) locals_[index] = std::make_shared<T>();
    return *static_cast<T*>(locals_[index].get());
  }
  // The scene's T, or nullptr while none was made; never makes one.
  template <class T>
  T* FindLocal() const {
    const size_t index = LocalIndex<T>();
    return index < locals_.size() ? static_cast<T*>(locals_[index].get()) : nullptr;
  }

  void AddSystem(SceneSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(SceneSystem& system);
  // The scene's system of type S, or nullptr when it has none.
  template <class S>
  S* FindSystem() const {
    for (SceneSystem* system : systems_)
      if (auto* found = dynamic_cast<S*>(system)) return found;
    return nullptr;
  }

  // The scene's parts of a frame. engine::Tick (engine/app/frame.h) runs them in the engine's
  // order, with the physics and the tweens between them; BeginFrame starts it (the clock,
  // before the input is read) and EndFrame closes it.
  void BeginFrame(float realSeconds);
  // How many fixed steps are due with this frame's time; the rest waits for the next frame.
  int TakeFixedSteps();
  // Drops the time carried toward the next fixed step, so that the fixed steps fall on the
  // same frames from now on whatever came before: the next step is due a whole step of
  // frame time from here.
  void RestartFixedSteps() { fixedAccumulator_ = 0; }
  // Every started component's FixedUpdate, inside a fixed step (Time::BeginFixedStep).
  void FixedUpdate();
  // Start, once, for every component enabled since the last frame, before its first Update.
  void StartPending();
  void Update();
  // Resumes the routines whose wait is over.
  void ResumeRoutines();
  void LateUpdate();
  // Removes what was destroyed during the frame, with OnDisable and OnDestroy.
  void FlushDestroyed();
  // The frame's end: what it destroyed leaves the scene, then what was put off until
  // between frames runs, in the order it was asked for (what that destroys goes at the end
  // of the next frame, as between any two frames).
  void EndFrame();
  // Runs `call` between frames: at the end of the frame under way (from BeginFrame to
  // EndFrame), once what that frame destroyed is gone; at once when no frame is under way.
  // What starts there starts as it would between two frames, whatever part of a frame
  // asked for it.
  void BetweenFrames(std::function<void()> call);
  bool frameUnderWay() const { return frameUnderWay_; }

  // The application lost or regained the focus, went to the background or came back: every
  // live component hears it.
  void SendApplicationFocus(bool focus);
  void SendApplicationPause(bool paused);

  RoutineScheduler& routines() { return routines_; }

  // How many times any object of the scene was moved, turned, scaled or re-parented: a
  // count that stays the same while nothing moves.
  uint64_t placementChanges() const { return placementChanges_; }
  // How many times an object was activated, deactivated, moved in the tree, or given or
  // lost a component: what is worked out from the tree's shape (an object's activation, the body a
  // collider hangs on) holds while it stays the same.
  uint64_t treeChanges() const { return treeChanges_; }

 private:
  friend class Object;
  friend class Component;
  friend class Transform;

  void Register(Component& component);
  void TreeChanged() { ++treeChanges_; }
  void TearDown(Object& object);
  void TearDown(Component& component);
  std::shared_ptr<Object> TakeOwnership(Object& object);
  void Adopt(std::shared_ptr<Object> object, Transform* parent, int index = -1);

  // Each type kept by Local has its own small number, the same in every scene.
  static size_t NextLocalIndex();
  template <class T>
  static size_t LocalIndex() {
    static const size_t index = NextLocalIndex();
    return index;
  }

  template <class F>
  void ForEachLive(F&& f);
  // A component of a pass's list, by its place in creation order.
  struct PassMember {
    uint64_t serial;
    Handle<Component> component;
  };
  using PassList = std::vector<PassMember>;
  // Adds the component to a list kept in creation order.
  static void Enlist(PassList& list, Component& component);
  // Calls `f` on every live member of an update pass, and drops from the list those whose
  // call there was found to be the base's (phase `emptyPhase`).
  template <class F>
  void RunUpdatePass(PassList& members, uint8_t emptyPhase, F&& f);
  // A component woke: from the next start pass on, it may start.
  void Woke(Component& component) { Enlist(awake_, component); }
  template <class F>
  void ForEachSystem(F&& f);

  uint32_t seed_;
  // Declared before the objects, so gone after them: what they hold may name objects.
  std::vector<std::shared_ptr<void>> locals_;
  std::vector<std::shared_ptr<Object>> roots_;
  std::vector<Handle<Component>> components_;  // in creation order
  // What the passes over the components call, in creation order, so that they walk past
  // neither the many components that never woke (those of the screens not shown) nor those
  // whose updates do nothing: the components that woke and have not started, and the
  // started ones whose update, fixed update or late update has not been found to be the
  // base's.
  uint64_t nextSerial_ = 0;
  PassList awake_;
  PassList fixedUpdaters_, updaters_, lateUpdaters_;
  std::vector<Handle<Object>> doomedObjects_;
  std::vector<Handle<Component>> doomedComponents_;
  std::map<std::type_index, std::vector<Handle<Component>>> rosters_;
  std::vector<SceneSystem*> systems_;  // nullptr where one was removed during a pass
  int systemPasses_ = 0;               // passes over systems_ under way
  RoutineScheduler routines_;
  double fixedAccumulator_ = 0;
  bool frameUnderWay_ = false;
  std::vector<std::function<void()>> betweenFrames_;
  int wakeDeferrals_ = 0;
  uint64_t placementChanges_ = 0;
  // Starts above the count a new object remembers (0), so that it works its activation out.
  uint64_t treeChanges_ = 1;
};

}  // namespace engine
