// A level object for tests: it subscribes to its level's stroke-complete chain when it
// wakes and notes, when called, its label and what the level had already done by then.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/physics/rigidbody2d.h"
#include "game/drawing/drawing_manager.h"
#include "game/level/game_manager.h"
#include "game/level/level_controller.h"

namespace inkwall {

class ChainProbe : public engine::Component {
 public:
  struct Note {
    std::string label;
    bool drawingEnabled;
    bool countdownRunning;
    engine::RigidbodyType2D dogBody;
  };
  inline static std::vector<Note> notes;

  engine::Handle<LevelController> lvController;
  std::string label;
  engine::Handle<engine::Rigidbody2D> dog;

  void Awake() override {
    lvController->OnDrawComplete += [self = HandleOf<ChainProbe>()] {
      const LevelController& level = *self->lvController;
      notes.push_back({self->label, level.draw->enabled(), GameManager::Instance()->_isDrawnCompleted,
                       self->dog ? self->dog->bodyType() : engine::RigidbodyType2D::Static});
    };
  }
};

}  // namespace inkwall
