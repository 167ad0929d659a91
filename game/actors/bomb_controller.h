// A bomb: still while the player draws, then it falls and counts down five seconds on its
// label and explodes. The blast hurts every dog unless the stroke lies across the line from
// the bomb to one of them; a bomb that meets an enemy blows up the whole level.
#pragma once

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace engine {
class Rigidbody2D;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

namespace inkwall {

class LevelContext;

class BombController : public engine::Component {
 public:
  // Counted from StartBomb; the label shows "5" at first, "0" in the last tenth.
  static constexpr float kFuseSeconds = 5.1f;
  static constexpr float kBlastSeconds = 0.2f;
  static constexpr float kBlastScale = 1.2f;
  static constexpr int64_t kVibrateMilliseconds = 100;

  engine::Handle<LevelContext> lvController;
  // The seconds left, and the bomb's picture.
  engine::Handle<engine::TextRenderer> text;
  engine::Handle<engine::SpriteRenderer> renderSpr;
  engine::TemplateRef bombExplosion;
  float mTime = 0;
  bool mIsCountdown = false;
  engine::Handle<engine::Rigidbody2D> mRig;
  // Set for the blast window: bees and dogs that touch the bomb then are removed or hurt.
  bool mIsExposion = false;

  // Whether `other` is a bomb in its blast window: the one kind of bomb that bees and dogs
  // feel. Every object tagged "bomb" carries a BombController.
  static bool IsExploded(const engine::Object& other);

  // Starts the fall and the countdown; the stroke's completion calls it.
  void StartBomb();
  void ExplosionBomb();

  void Awake() override;
  void Update() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;

 private:
  // After the blast window: the dogs are hurt unless the stroke shields one of them.
  void EndBlast();
  bool StrokeShieldsADog() const;
  void DisableCollider();
  void ShowLabel(bool shown);
};

}  // namespace inkwall
