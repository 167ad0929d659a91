// A hive: once the stroke is complete it releases its bees one every 0.3 seconds, sends each
// to its own exit point and divides them among the level's dogs in order.
#pragma once

#include <vector>

#include "engine/content/template_ref.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace engine {
class CapsuleCollider2D;
class Object;
class SpriteMask;
}  // namespace engine

namespace inkwall {

class LevelContext;
class Player;

class BeeSpawnerController : public engine::Component {
 public:
  // Time between two bees, and from switching off the mask to the end of a run.
  static constexpr float kSpawnInterval = 0.3f;
  static constexpr float kAfterLastBee = 0.5f;

  engine::Handle<LevelContext> lvController;
  engine::TemplateRef bee;
  // Parent of the exit points; child i is the exit point of bee i.
  engine::Handle<engine::Object> groupMoveTo;
  engine::Handle<engine::Object> spawnPoint;
  engine::Handle<engine::SpriteMask> mask;
  engine::Handle<engine::CapsuleCollider2D> Box;
  // The children of groupMoveTo in child order, gathered when the hive wakes.
  std::vector<engine::Handle<engine::Object>> randomMoveToPos;

  void Awake() override;

  // Starts a spawning run of `count` bees shared among `players` in order. A second call
  // starts a second run alongside the first.
  void Spawn(int count, const std::vector<engine::Handle<Player>>& players);
  // Stops every timed routine of the hive: a run stops where it is.
  void StopSpawn();

 private:
  engine::Routine IE_Spawn(int count, std::vector<engine::Handle<Player>> players);
};

}  // namespace inkwall
