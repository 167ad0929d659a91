// A small bee arena: physics without gravity, tweens, the game manager, dogs with attack
// points, hives and bees made from content, and a clock driven frame by frame.
#pragma once

#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/template_library.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/store/memory_store.h"
#include "engine/tween/tween_system.h"
#include "game/actors/bee_movement.h"
#include "game/actors/bee_spawner_controller.h"
#include "game/actors/player.h"
#include "game/level/game_manager.h"

namespace inkwall {

class BeeFixture {
 public:
  static constexpr float kFrame = 1 / 60.0f;

  BeeFixture();
  ~BeeFixture();

  // A dog at `position` with attack points at these offsets from it.
  Player& AddDog(engine::Vec2 position, const std::vector<engine::Vec2>& attackOffsets = {{0, 1}});
  // A hive at `position` with eight exit points above it.
  BeeSpawnerController& AddHive(engine::Vec2 position);
  // A bee from the bee template, not yet initialised.
  BeeMovement& AddBee(engine::Vec2 position);
  engine::Object& AddPoint(engine::Vec2 position);

  void Frame();
  void RunFor(float seconds);
  // The bees under `hive`, in creation order.
  std::vector<BeeMovement*> BeesOf(BeeSpawnerController& hive);

  engine::Scene scene;
  engine::PhysicsWorld physics{scene};
  engine::TweenSystem tweens{scene};
  engine::MemoryStore store;
  engine::ComponentRegistry registry;
  engine::TemplateLibrary library{registry};
  GameManager* game = nullptr;
};

}  // namespace inkwall
