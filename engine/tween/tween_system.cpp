/*
 * Builds tweens from a getter, a setter and a driver, and keeps their states in one vector that
 * Advance walks each frame. The makers all end in Add, which stores the owning reference and hands
 * the caller a weak handle. Killing only marks a state as over; its entry stays until the end of
 * an Advance, so a completion callback can kill tweens without shifting the indices being walked.
 * The constructor registers the system with the scene and the destructor removes it, so the scene
 * must outlive it.
 */
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <stdexcept>

#include "engine/tween/shake_driver.h"
#include "engine/tween/tween_state.h"
#include "engine/tween/value_driver.h"

namespace engine {
namespace {

// The To overloads pass std::function objects, from which T is deduced; lambdas would not match,
// so DriveTransform names T itself.
template <class T>
std::unique_ptr<TweenDriver> Drive(std::function<T()> get, std::function<void(T)> set, T end) {
  return std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end);
}

// A driver of one transform property, reached through the object's handle.
template <class T, class Get, class Set>
std::unique_ptr<TweenDriver> DriveTransform(Transform& transform, Get get, Set set, T end) {
  // The accessors capture a handle and look the transform up again on each call. They make no life
  // check of their own: TweenState tests target.alive() before it runs the driver.
  Handle<Object> o = transform.object().handle();
  return Drive<T>([o, get] { return get(o->transform()); }, [o, set](T v) { set(o->transform(), v); }, end);
}

}  // namespace

TweenSystem::TweenSystem(Scene& scene) : scene_(scene), shakes_(scene.seed()) {
  // Thrown before AddSystem, so a refused system is never registered; its destructor would not run
  // to remove it.
  if (scene.FindSystem<TweenSystem>()) throw std::logic_error("the scene already has a tween system");
  scene_.AddSystem(*this);
}

TweenSystem::~TweenSystem() { scene_.RemoveSystem(*this); }

TweenSystem* TweenSystem::Find(const Scene& scene) { return scene.FindSystem<TweenSystem>(); }

TweenSystem& TweenSystem::Of(const Scene& scene) {
  if (TweenSystem* system = Find(scene)) return *system;
  throw std::logic_error("the scene has no tween system");
}

Tween TweenSystem::Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration) {
  auto state = std::make_shared<TweenState>(std::move(target), std::move(driver), duration);
  tweens_.push_back(state);
  return Tween(state);
}

Tween TweenSystem::Move(Transform& transform, Vec2 worldPosition, float duration) {
  // The transform converts to a TweenTarget of its object, which is what Kill(Object&) compares.
  return Add(transform,
             DriveTransform<Vec2>(
                 transform, [](Transform& t) { return t.position(); },
                 [](Transform& t, Vec2 p) { t.SetPosition(p); }, worldPosition),
             duration);
}

Tween TweenSystem::LocalMove(Transform& transform, Vec2 localPosition, float duration) {
  return Add(transform,
             DriveTransform<Vec2>(
                 transform, [](Transform& t) { return t.localPosition(); },
                 [](Transform& t, Vec2 p) { t.SetLocalPosition(p); }, localPosition),
             duration);
}

Tween TweenSystem::MoveX(Transform& transform, float worldX, float duration) {
  return Add(transform,
             DriveTransform<float>(
                 transform, [](Transform& t) { return t.position().x; },
                 [](Transform& t, float x) {
                   // Reads y afresh at each step instead of keeping the one from the start, so a
                   // MoveY running alongside is not overwritten.
                   t.SetPosition({x, t.position().y});
                 },
                 worldX),
             duration);
}

Tween TweenSystem::MoveY(Transform& transform, float worldY, float duration) {
  return Add(transform,
             DriveTransform<float>(
                 transform, [](Transform& t) { return t.position().y; },
                 [](Transform& t, float y) {
                   t.SetPosition({t.position().x, y});
                 },
                 worldY),
             duration);
}

Tween TweenSystem::Scale(Transform& transform, Vec2 localScale, float duration) {
  return Add(transform,
             DriveTransform<Vec2>(
                 transform, [](Transform& t) { return t.localScale(); },
                 [](Transform& t, Vec2 s) { t.SetLocalScale(s); }, localScale),
             duration);
}

Tween TweenSystem::Scale(Transform& transform, float uniformScale, float duration) {
  return Scale(transform, Vec2{uniformScale, uniformScale}, duration);
}

// The angle is a plain float lerp with no shortest way: if rotation() reads 350 and the end is 10,
// it turns back through 340 degrees, not on through 20.
Tween TweenSystem::Rotate(Transform& transform, float degrees, float duration) {
  return Add(transform,
             DriveTransform<float>(
                 transform, [](Transform& t) { return t.rotation(); },
                 [](Transform& t, float r) { t.SetRotation(r); }, degrees),
             duration);
}

Tween TweenSystem::ShakePosition(Transform& transform, float duration, Vec2 strength, float vibrato,
                                 float randomness, bool snapping, bool fadeOut) {
  auto o = transform.object().handle();
  return Shake(
      transform, [o] { return o->transform().localPosition(); },
      [o](Vec2 p) { o->transform().SetLocalPosition(p); },
      ShakeDef{duration, strength, vibrato, randomness, snapping, fadeOut});
}

Tween TweenSystem::To(TweenTarget target, std::function<float()> get, std::function<void(float)> set,
                      float end, float duration) {
  return Add(std::move(target), Drive(std::move(get), std::move(set), end), duration);
}

Tween TweenSystem::To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
                      float duration) {
  return Add(std::move(target), Drive(std::move(get), std::move(set), end), duration);
}

Tween TweenSystem::To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set,
                      Color end, float duration) {
  return Add(std::move(target), Drive(std::move(get), std::move(set), end), duration);
}

Tween TweenSystem::Shake(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set,
                         const ShakeDef& def) {
  // The driver copies the def and draws its path in Begin, after any delay: 0.5 s at vibrato 10
  // gives 5 segments, so four random offsets between the two zero ends.
  Tween tween =
      Add(std::move(target), std::make_unique<ShakeDriver>(std::move(get), std::move(set), def, shakes_),
          def.duration);
  // Replaces the default OutQuad, which would rush the first segments and drag the last; linear
  // gives each segment the same time. Callers can still set another ease on the returned handle.
  return tween.SetEase(Ease::Linear);
}

// A component's target also holds its object's handle, so comparing objects finds those tweens
// too.
void TweenSystem::Kill(Object& object) {
  for (auto& tween : tweens_)
    if (tween->target.object() == &object) tween->Kill();
}

void TweenSystem::KillAll() {
  for (auto& tween : tweens_) tween->Kill();
}

// Checks both conditions because the vector can still hold killed tweens, and ones whose target
// has gone since they last advanced.
int TweenSystem::activeCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(), [](auto& t) { return !t->over() && t->target.alive(); }));
}

void TweenSystem::Advance(float deltaTime) {
  // Tweens started by a completion during this pass wait for the next frame.
  const size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    // A copy: completion callbacks may add tweens, which can move the vector.
    auto tween = tweens_[i];
    // May run a completion callback that kills tweens further on; they keep their place and return
    // at once from their own Advance.
    tween->Advance(deltaTime);
  }
  // Erased only after the loop, so the indices stay valid; tweens killed between frames leave here
  // too.
  std::erase_if(tweens_, [](auto& t) { return t->over(); });
}

// Ends the tweens on the scene's notice, without waiting for their next Advance to find the target
// dead.
void TweenSystem::OnObjectDestroyed(Object& object) { Kill(object); }

}  // namespace engine
