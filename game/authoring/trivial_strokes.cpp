#include "game/authoring/trivial_strokes.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/physics/physics_world.h"
#include "game/actors/player.h"
#include "game/boot/finger_path.h"
#include "game/boot/game_session.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"

namespace inkwall {
namespace {

// World units. Far strokes are placed along x within this reach of the middle, at these
// heights; the short line floats this far above the dog's centre.
constexpr float kReach = 3;
constexpr float kDotLength = 0.3f, kDotHeight = 3;
constexpr float kFarLength = 1.6f, kFarHeight = 1;
constexpr float kShortLength = 0.8f, kShortRise = 1.5f;
// Far strokes are placed where they fall to the ground, looked for down to here.
constexpr float kLowest = -8;
// A stroke cannot start inside a wall: its start is raised by this step until it is clear.
constexpr float kClearStep = 0.5f;
constexpr int kClearTries = 8;

std::vector<engine::Vec2> DogPositions() {
  std::vector<engine::Vec2> dogs;
  if (const GameManager* game = GameManager::Instance())
    if (const LevelController* level = game->CurrentLevelController())
      for (const auto& dog : level->player)
        if (dog) dogs.push_back(dog->transform().position());
  return dogs;
}

// Whether a flat stroke let go at this height over x falls straight to the ground: the rays
// down from its ends and its middle meet one collider each, so it lands on nothing that
// takes part in the level.
bool FallsFreely(engine::PhysicsWorld& physics, float x, float height, float length) {
  for (float along : {-length / 2, 0.f, length / 2})
    if (physics.RaycastAll({x + along, height}, {x + along, kLowest}).size() != 1) return false;
  return true;
}

// The x within reach whose distance to the nearest dog is greatest, among those from which a
// stroke falls freely when there are any.
float FarthestX(engine::PhysicsWorld& physics, const std::vector<engine::Vec2>& dogs, float height,
                float length) {
  float best = -kReach, farthest = -1;
  bool bestFalls = false;
  for (float x = -kReach; x <= kReach + 1e-4f; x += 0.25f) {
    float nearest = 1e9f;
    for (const engine::Vec2& dog : dogs) nearest = std::min(nearest, std::abs(dog.x - x));
    const bool falls = FallsFreely(physics, x, height, length);
    if ((falls && !bestFalls) || (falls == bestFalls && nearest > farthest)) {
      farthest = nearest, best = x;
      bestFalls = falls;
    }
  }
  return best;
}

std::vector<engine::Vec2> FlatLine(engine::PhysicsWorld& physics, engine::Vec2 centre, float length) {
  for (int i = 0; i < kClearTries && physics.OverlapPoint(centre - engine::Vec2{length / 2, 0}); ++i)
    centre.y += kClearStep;
  return FingerPath({centre - engine::Vec2{length / 2, 0}, centre + engine::Vec2{length / 2, 0}});
}

}  // namespace

std::vector<engine::Vec2> TrivialStroke(TrivialKind kind, GameSession& session) {
  const std::vector<engine::Vec2> dogs = DogPositions();
  engine::PhysicsWorld& physics = engine::PhysicsWorld::Of(session.run().scene());
  physics.SyncTransforms();
  switch (kind) {
    case TrivialKind::dot:
      return FlatLine(physics, {FarthestX(physics, dogs, kDotHeight, kDotLength), kDotHeight}, kDotLength);
    case TrivialKind::shortLine: {
      const engine::Vec2 dog = dogs.empty() ? engine::Vec2{0, 0} : dogs.front();
      return FlatLine(physics, dog + engine::Vec2{0, kShortRise}, kShortLength);
    }
    case TrivialKind::farLine:
      return FlatLine(physics, {FarthestX(physics, dogs, kFarHeight, kFarLength), kFarHeight}, kFarLength);
  }
  return {};
}

}  // namespace inkwall
