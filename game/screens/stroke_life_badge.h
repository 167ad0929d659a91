// Carried by the game screen's stroke-life badge: in a level whose strokes vanish it shows
// its plate (an hourglass and a number) from the level's start with the seconds a stroke
// will last, and once the stroke is released the seconds it has left; in any other level it
// shows nothing. It only reads the level.
#pragma once

#include "engine/core/component.h"
#include "engine/core/handle.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

namespace inkwall {

class StrokeLifeBadge : public engine::Component {
 public:
  engine::Handle<engine::Object> plate;
  engine::Handle<engine::Text> seconds;

  // After the level has moved on this frame.
  void LateUpdate() override;
};

}  // namespace inkwall
