// The one long-lived controller of the level being played: it builds levels, keeps the
// stage of play, the ink gauge and the stroke that the drawing part hands it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "game/core/game_stage.h"
#include "game/core/manager_singleton.h"

namespace inkwall {

class GameManager : public engine::Component, public ManagerSingleton<GameManager> {
 public:
  GameStage gameStage = GameStage::idle;
  // Whether the drawing part accepts a stroke.
  bool CanDraw = false;
  // The ink gauge; its fill amount is the only record of the ink left.
  engine::Handle<engine::Image> processDrawImg;
  // Ink capacity of the level: the stroke length that empties the gauge.
  float mLenghLimit = 10;

  engine::Handle<engine::Object> _currentLevel;
  engine::Handle<engine::Object> _drawObj;

  void Awake() override;

  // Remembers the stroke object and makes it a child of the current level, keeping its
  // world position.
  void AddDrawObject(engine::Object& obj);
  // Sets the gauge to the ink left after a stroke of this length.
  void SetProcessDrawing(float lenght);
};

}  // namespace inkwall
