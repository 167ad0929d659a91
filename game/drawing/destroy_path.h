// Carried by the stroke template: removes a stroke object `lifeTime` seconds after the
// release that ended it, unless the level's strokes are permanent (or live forever, 0).
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class DrawingManager;

class DestroyPath : public engine::Component {
 public:
  // The level's drawing part, found by its object's name "DrawingManager" when this starts.
  engine::Handle<DrawingManager> managerScript;
  // Seconds left once the countdown runs; copied from the manager's lifeTime.
  float destroyCounter = 0;
  bool isPermanent = false;
  // Set at the release that ended this stroke, finished or abandoned.
  bool canDestroy = false;

  void Start() override;
  void Update() override;

 private:
  // Whether this object is the newest stroke object, "Drawing" + (cloneNumber - 1).
  bool IsNewestStroke() const;
};

}  // namespace inkwall
