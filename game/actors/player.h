// The dog that the player must protect: it wears the selected skin, waits until the stroke
// is complete, offers the points bees swarm around, and loses the level when stung or hurt.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "engine/render/animator.h"

namespace inkwall {

class LevelContext;

// The dog's face: worried when a hazard hurt it, hit when a bee stung it.
enum class FaceStatus { idle = 0, worried = 1, hit = 2 };

class Player : public engine::Component {
 public:
  // The number of looks the shop sells; a stored skin outside 1..4 shows look 0.
  static constexpr int kSkinCount = 5;
  static constexpr float kLoseDelay = 0.5f;
  static constexpr int64_t kVibrateMilliseconds = 100;

  engine::Handle<LevelContext> lvController;
  // Attack points around the dog; bees aim at their world positions.
  std::vector<engine::Handle<engine::Object>> randomTarget;
  // Entry k is the look of skin k; each carries an animator with the three states below.
  std::vector<engine::TemplateRef> skins;

  bool mIsLose = false;
  engine::Handle<engine::Animator> mAnimator;
  FaceStatus _status = FaceStatus::idle;
  std::string ANIM_IDLE = "idle";
  std::string ANIM_CRY_1 = "cry_1";
  std::string ANIM_CRY_2 = "cry_2";

  // Which of `looks` looks shows a stored skin: skins 1..4 their own, any other skin (or
  // one without a look) look 0.
  static size_t LookOf(int skin, size_t looks);

  // A uniformly random attack point (world x, y).
  engine::Vec2 RandomTarget();
  // The dog's own world position.
  engine::Vec2 FirstTarget() const;
  // Hurt from afar (a bomb's blast): worried, with the hurt reaction; mIsLose stays.
  void GetHit();
  // The reaction of the current face.
  void SetAnimation();
  // Waits `time` seconds of game time, then loses the level.
  engine::Routine IE_CallLoseAction(float time);

  void Awake() override;
  void Start() override;
  void OnCollisionEnter2D(const engine::Collision2D& collision) override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  // The contact rules, by the other object's tag.
  void OnContact(engine::Object& other);
  // Makes the dog's own body dynamic, so it falls and collides.
  void Release();
  void LoadSkin();
};

}  // namespace inkwall
