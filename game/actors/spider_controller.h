// A spider on its thread: it waits at its rest height while the player draws, drops five
// units when the stroke completes and climbs back, and freezes what it catches on the way,
// hauling the first catch of the level up with it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class LineRenderer;
class Object;
class Rigidbody2D;
}  // namespace engine

namespace inkwall {

class LevelContext;

class SpiderController : public engine::Component {
 public:
  static constexpr float kDropDistance = 5;
  static constexpr float kDropSeconds = 1.2f;
  static constexpr float kClimbSeconds = 1;
  // The quicker climb after something entered the spider's trigger area.
  static constexpr float kStartledClimbSeconds = 0.5f;

  engine::Handle<LevelContext> lvController;
  // The thread, from startPoint (its fixed top end) to the spider.
  engine::Handle<engine::LineRenderer> lineRenderer;
  engine::Handle<engine::Object> startPoint;
  // The spider's rest height: its world y once its level is in place.
  float mOldPosY = 0;
  engine::Handle<engine::Rigidbody2D> mRig;

  void Awake() override;
  void Start() override;
  // After the tweens moved the spider this frame, so that the thread ends on it.
  void LateUpdate() override;
  // Something solid entered the spider's trigger area.
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  void Drop();
  // Back to the rest height over `seconds`; with `restAfter` the body is static again there.
  void Climb(float seconds, bool restAfter);
  // A stroke or a dog it met is frozen; the level's first catch is carried up.
  void Catch(engine::Object& caught);
};

}  // namespace inkwall
