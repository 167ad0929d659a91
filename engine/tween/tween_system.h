// The tweens of one scene: makes them (moves, scales, turns, shakes, any float, Vec2 or
// Color property), advances them in scaled time after the routines, and kills them with
// their target. Create one after its scene and let it go before the scene.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/scene_system.h"
#include "engine/core/vec.h"
#include "engine/tween/shake_def.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_target.h"

namespace engine {

class TweenDriver;
class TweenState;

class TweenSystem : public SceneSystem {
 public:
  explicit TweenSystem(Scene& scene);
  ~TweenSystem() override;
  TweenSystem(const TweenSystem&) = delete;
  TweenSystem& operator=(const TweenSystem&) = delete;

  // The tween system of that scene: Find gives nullptr when it has none, Of (for
  // components) throws std::logic_error.
  static TweenSystem* Find(const Scene& scene);
  static TweenSystem& Of(const Scene& scene);

  // Transform tweens. Each reads its start when it starts (after its delay).
  Tween Move(Transform& transform, Vec2 worldPosition, float duration);
  Tween LocalMove(Transform& transform, Vec2 localPosition, float duration);
  // One world coordinate; the other stays free for another tween or for game code.
  Tween MoveX(Transform& transform, float worldX, float duration);
  Tween MoveY(Transform& transform, float worldY, float duration);
  Tween Scale(Transform& transform, Vec2 localScale, float duration);
  Tween Scale(Transform& transform, float uniformScale, float duration);
  // World rotation in degrees, turned through the whole difference: 0 -> 360 is a full turn
  // that ends at 360.
  Tween Rotate(Transform& transform, float degrees, float duration);

  // Shakes the local position (in the parent's space) and puts it back where it was.
  Tween ShakePosition(Transform& transform, float duration, Vec2 strength, float vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true);
  Tween ShakePosition(Transform& transform, float duration, float strength, float vibrato = 10,
                      float randomness = 90, bool snapping = false, bool fadeOut = true) {
    return ShakePosition(transform, duration, Vec2{strength, strength}, vibrato, randomness, snapping,
                         fadeOut);
  }

  // Any property of a target (an object or one of its components), through its getter and
  // setter; they are only called while the target lives.
  Tween To(TweenTarget target, std::function<float()> get, std::function<void(float)> set, float end,
           float duration);
  Tween To(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 end,
           float duration);
  Tween To(TweenTarget target, std::function<Color()> get, std::function<void(Color)> set, Color end,
           float duration);
  // Shakes any Vec2 property of a target; it eases linearly unless told otherwise.
  Tween Shake(TweenTarget target, std::function<Vec2()> get, std::function<void(Vec2)> set,
              const ShakeDef& def);

  // Kills every tween of that object (including those of its components), without completion.
  void Kill(Object& object);
  void KillAll();
  // Tweens that have neither completed nor been killed.
  int activeCount() const;

  // Advances every tween by the frame's scaled time; the frame runs it after the routines.
  void Advance(float deltaTime);
  void OnObjectDestroyed(Object& object) override;

 private:
  Tween Add(TweenTarget target, std::unique_ptr<TweenDriver> driver, float duration);

  Scene& scene_;
  // Shakes draw their directions from a source of their own, seeded like the scene's: an
  // animation on a screen must not move the game's random sequence, which decides how a
  // level plays.
  Random shakes_;
  std::vector<std::shared_ptr<TweenState>> tweens_;  // in creation order
};

}  // namespace engine
