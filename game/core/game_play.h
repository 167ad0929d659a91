// The game playing the current level, as the level's objects reach it: the stage of play,
// whether a stroke may be drawn, and the reports of strokes, bees and hurt dogs.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/core/game_stage.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

// GameManager, in the level folder, is the one implementation; the drawing part and the
// actors sit below that folder and reach it only through this.
class GamePlay : public engine::Component, public ManagerSingleton<GamePlay> {
 public:
  // Read by everyone; changed through the game manager's SetStage, or written directly by a
  // drawn trigger that touches a dog (the change is traced in the next frame then).
  GameStage gameStage = GameStage::idle;
  // Whether the drawing part accepts a stroke.
  bool CanDraw = false;

  // Remembers the stroke object and makes it a child of the current level, keeping its
  // world position.
  virtual void AddDrawObject(engine::Object& obj) = 0;
  // The current level's stroke object, or nullptr before one is drawn (or once it is gone).
  virtual engine::Object* drawObject() const = 0;
  // Sets the gauge to the ink left after a stroke of this length.
  virtual void SetProcessDrawing(float lenght) = 0;
  // Ends the level lost; does nothing once it is won or lost, or while a replay is pending.
  virtual void Lose() = 0;
  // Registers a live bee with its BeeMovement, in spawning order.
  virtual void AddBee(engine::Object& bee, engine::Component& beeMove) = 0;
  // Forgets the bee and removes it with a hit effect.
  virtual void RemoveBee(engine::Object& bee) = 0;
};

}  // namespace inkwall
