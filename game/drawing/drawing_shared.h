// What every drawing part of one scene shares: the number in the next stroke object's name
// and whether the finished bodies that hold still while a stroke is drawn are held now.
#pragma once

#include "engine/core/scene.h"

namespace inkwall {

// One per scene, so that a level built in a scene of its own (a preview) never changes the
// count or the flag of the level in play.
struct DrawingShared {
  // Set to 0 when a DrawingManager starts; a stroke object is named "Drawing" + cloneNumber.
  int cloneNumber = 0;
  // Set from a press that is not refused until the stroke is finished (FreezeMoving); cleared
  // when a DrawingManager starts.
  bool freeze = false;

  static DrawingShared& Of(engine::Scene& scene) { return scene.Local<DrawingShared>(); }
};

}  // namespace inkwall
