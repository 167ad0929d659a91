/*
 * Owns the object trees of a scene and takes its components through the phases of a frame. A
 * component gets a rising serial when registered, waits in awake_ once it woke, and is entered by
 * the start pass in the three update lists, all sorted by serial. Destroying marks a tree at once
 * but leaves its removal to FlushDestroyed, which EndFrame and Clear call. BeginFrame comes before
 * the phases and EndFrame after them, where calls put off by BetweenFrames run.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace engine {

namespace {
Scene* activeScene = nullptr;
}

Scene* Scene::Active() { return activeScene; }

size_t Scene::NextLocalIndex() {
  static std::atomic<size_t> next = 0;
  return next++;
}
Scene* Scene::SetActive(Scene* scene) { return std::exchange(activeScene, scene); }

Scene::Scene(uint32_t seed) : random(seed), seed_(seed), routines_(time) {}

Scene::~Scene() {
  // Comes first, while the routines and the active pointer still stand, because OnDisable and
  // OnDestroy may use them.
  Clear();
  if (activeScene == this) activeScene = nullptr;
}

void Scene::Clear() {
  for (auto& root : std::vector(roots_)) Destroy(*root);
  FlushDestroyed();
}

Object& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_shared<Object>(*this, std::move(name));
  Object& ref = *object;
  Adopt(std::move(object), parent);
  return ref;
}

void Scene::Register(Component& component) {
  component.serial_ = nextSerial_++;
  components_.push_back(component.handle());
  TreeChanged();
}

void Scene::Destroy(Object& object) {
  if (object.destroyed_) return;
  // Just the top of the tree is queued, though all of it is marked. A child destroyed earlier has
  // its own entry, which the flush passes over once its parent is marked too.
  doomedObjects_.push_back(object.handle());
  struct Mark {
    static void Tree(Object& o) {
      o.destroyed_ = true;
      for (auto& child : o.transform_.children_) Tree(*child);
    }
  };
  Mark::Tree(object);
}

void Scene::Destroy(Component& component) {
  if (component.doomed_ || component.destroyed_) return;
  component.doomed_ = true;
  doomedComponents_.push_back(component.handle());
}

void Scene::UnloadContent() {
  for (auto& root : std::vector(roots_))
    if (!root->dontDestroyOnLoad) Destroy(*root);
}

Object* Scene::Find(std::string_view name) const {
  const size_t slash = name.find('/');
  if (slash != std::string_view::npos) {
    for (auto& root : roots_) {
      if (root->destroyed_ || !root->activeSelf_ || root->name != name.substr(0, slash)) continue;
      // For "Canvas/Game" the root must be called "Canvas" and "Game" is looked up below it. If
      // that gives no active object, the search goes on to the next root of the same name.
      Transform* t = root->transform_.Find(name.substr(slash + 1));
      if (t && t->object().activeInHierarchy()) return &t->object();
    }
    return nullptr;
  }
  struct Search {
    static Object* In(Object& o, std::string_view n) {
      if (o.destroyed_ || !o.activeSelf_) return nullptr;
      if (o.name == n) return &o;
      for (auto& child : o.transform_.children_)
        if (Object* found = In(*child, n)) return found;
      return nullptr;
    }
  };
  for (auto& root : roots_)
    if (Object* found = Search::In(*root, name)) return found;
  return nullptr;
}

void Scene::WakeTree(Object& root) {
  if (root.activeInHierarchy()) root.PropagateActivation(true);
}

void Scene::RemoveSystem(SceneSystem& system) {
  // During a pass the slot is only emptied, so that the pass skips none of the others.
  if (systemPasses_ > 0)
    std::replace(systems_.begin(), systems_.end(), &system, static_cast<SceneSystem*>(nullptr));
  else
    std::erase(systems_, &system);
}

template <class F>
void Scene::ForEachSystem(F&& f) {
  // Systems added during the pass wait for the next one; removed ones are not called again.
  struct Pass {
    explicit Pass(Scene& scene) : scene(scene) { ++scene.systemPasses_; }
    ~Pass() {
      // Passes can nest, so empty slots go when the outermost one ends: erasing them sooner would
      // shift the indices it is still counting through.
      if (--scene.systemPasses_ == 0) std::erase(scene.systems_, nullptr);
    }
    Scene& scene;
  } pass(*this);
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i)
    if (SceneSystem* system = systems_[i]) f(*system);
}

template <class F>
void Scene::ForEachLive(F&& f) {
  // Components added during the pass wait for the next one.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i].get();
    if (c && c->isActiveAndEnabled()) f(*c);
  }
}

void Scene::Enlist(PassList& list, Component& component) {
  const auto at = std::upper_bound(list.begin(), list.end(), component.serial_,
                                   [](uint64_t serial, const PassMember& m) { return serial < m.serial; });
  list.insert(at, {component.serial_, component.handle()});
}

template <class F>
void Scene::RunUpdatePass(PassList& members, uint8_t emptyPhase, F&& f) {
  // Nothing joins the list during the pass: components start in the start pass only.
  const size_t count = members.size();
  // Survivors close up as the pass runs: of A, B and C with B gone, C moves to slot 1, kept ends
  // at 2 and the tail is cut. Inactive members stay. The phase test precedes the call, so a member
  // found empty during it is dropped in the next pass.
  size_t kept = 0;
  for (size_t i = 0; i < count; ++i) {
    Component* c = members[i].component.get();
    if (!c || (c->emptyPhases_ & emptyPhase)) continue;
    if (c->isActiveAndEnabled()) f(*c);
    if (kept != i) members[kept] = std::move(members[i]);
    ++kept;
  }
  members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
}

void Scene::BeginFrame(float realSeconds) {
  time.BeginFrame(realSeconds);
  frameUnderWay_ = true;
}

void Scene::EndFrame() {
  FlushDestroyed();
  frameUnderWay_ = false;
  // The flag is already down, so a call that uses BetweenFrames again has its request run at once.
  for (auto& call : std::exchange(betweenFrames_, {})) call();
}

void Scene::BetweenFrames(std::function<void()> call) {
  if (frameUnderWay_)
    betweenFrames_.push_back(std::move(call));
  else
    call();
}

int Scene::TakeFixedSteps() {
  fixedAccumulator_ += time.deltaTime;
  const double step = time.fixedDeltaTime;
  int steps = 0;
  // With a step of 0.02, a frame of 0.05 gives two steps and carries 0.01; another 0.05 then gives
  // three. The tolerance counts a step that rounding left a hair short, and a step of 0 would loop
  // forever without the first test.
  while (step > 0 && fixedAccumulator_ + 1e-9 >= step) {
    fixedAccumulator_ -= step;
    ++steps;
  }
  return steps;
}

void Scene::FixedUpdate() {
  RunUpdatePass(fixedUpdaters_, Component::kFixedUpdatePhase, [](Component& c) { c.FixedUpdate(); });
}

void Scene::StartPending() {
  // In creation order, as components that wake meanwhile join the list: one that woke
  // before the pass reached its place starts in this pass, as does one created before the
  // pass began; those created during the pass wait for the next one.
  const uint64_t createdBefore = nextSerial_;
  // The lowest serial still allowed to start. The search is repeated each round because Start may
  // wake others, and inserting them invalidates iterators. After serial 3 starts, reached is 4: a
  // component 5 woken by it starts in this pass, a component 2 waits for the next.
  uint64_t reached = 0;
  bool started = false;
  for (;;) {
    const auto next =
        std::lower_bound(awake_.begin(), awake_.end(), reached,
                         [](const PassMember& m, uint64_t serial) { return m.serial < serial; });
    if (next == awake_.end() || next->serial >= createdBefore) break;
    reached = next->serial + 1;
    Component* c = next->component.get();
    if (!c || c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    started = true;
    Enlist(fixedUpdaters_, *c);
    Enlist(updaters_, *c);
    Enlist(lateUpdaters_, *c);
    c->Start();
  }
  if (started || !awake_.empty())
    std::erase_if(awake_, [](const PassMember& m) {
      // Those that woke but are inactive now stay listed and start in a later pass.
      const Component* c = m.component.get();
      return !c || c->started_;
    });
}

void Scene::Update() {
  RunUpdatePass(updaters_, Component::kUpdatePhase, [](Component& c) { c.Update(); });
}

void Scene::ResumeRoutines() { routines_.ResumeDue(); }

void Scene::LateUpdate() {
  RunUpdatePass(lateUpdaters_, Component::kLateUpdatePhase, [](Component& c) { c.LateUpdate(); });
}

void Scene::SendApplicationFocus(bool focus) {
  ForEachLive([focus](Component& c) { c.OnApplicationFocus(focus); });
}

void Scene::SendApplicationPause(bool paused) {
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Scene::TearDown(Component& c) {
  if (c.destroyed_) return;
  c.NotifyDisable();
  c.StopAllCoroutines();
  // Set before OnDestroy, so that a teardown reached again from that callback returns at once.
  c.destroyed_ = true;
  TreeChanged();
  if (c.awoken_) c.OnDestroy();
}

void Scene::TearDown(Object& object) {
  // Copies, because the callbacks may change either list. Children finish before their parent, so
  // systems hear of the deepest objects first.
  for (auto& component : std::vector(object.components_)) TearDown(*component);
  for (auto& child : std::vector(object.transform_.children_)) TearDown(*child);
  ForEachSystem([&object](SceneSystem& s) { s.OnObjectDestroyed(object); });
}

void Scene::FlushDestroyed() {
  if (doomedObjects_.empty() && doomedComponents_.empty()) return;
  // Callbacks may destroy more, so rounds go on until both queues stay empty. Each round takes a
  // queue out whole, and additions cannot disturb the loop over it.
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    auto components = std::exchange(doomedComponents_, {});
    for (auto& handle : components) {
      Component* c = handle.get();
      if (!c) continue;
      // Keep it alive until its callbacks have returned.
      auto keep = c->shared_from_this();
      TearDown(*c);
      std::erase(c->object_->components_, keep);
    }
    auto objects = std::exchange(doomedObjects_, {});
    for (auto& handle : objects) {
      Object* o = handle.get();
      // A doomed ancestor takes this one with it.
      if (!o || (o->transform_.parent_ && o->transform_.parent_->destroyed_)) continue;
      TearDown(*o);
      // Held until the end of this round, after the teardown, which still needs the object in its
      // tree.
      auto released = TakeOwnership(*o);
    }
  }
  // Only what this flush destroyed leaves empty handles behind.
  std::erase_if(components_, [](const Handle<Component>& h) { return !h; });
}

std::shared_ptr<Object> Scene::TakeOwnership(Object& object) {
  auto& siblings = object.transform_.parent_ ? object.transform_.parent_->transform_.children_ : roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
  // Moved out before the erase, which would otherwise drop the tree's reference. The object must
  // be in that list, as the position found is used directly.
  std::shared_ptr<Object> owned = std::move(*it);
  siblings.erase(it);
  object.transform_.parent_ = nullptr;
  TreeChanged();
  return owned;
}

void Scene::Adopt(std::shared_ptr<Object> object, Transform* parent, int index) {
  auto& siblings = parent ? parent->children_ : roots_;
  object->transform_.parent_ = parent ? &parent->object() : nullptr;
  TreeChanged();
  // With three siblings, index 1 makes the object the second; -1 or 7 puts it last.
  if (index < 0 || index > static_cast<int>(siblings.size()))
    siblings.push_back(std::move(object));
  else
    siblings.insert(siblings.begin() + index, std::move(object));
}

}  // namespace engine
