// Data that level content may hang on a dog's trigger area: its level, whether it was hit,
// and the sound of the stroke hitting it. No behaviour reads them.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/handle.h"

namespace inkwall {

class LevelContext;

class PlayerTrigger : public engine::Component {
 public:
  engine::Handle<LevelContext> levelCtl;
  bool isHit = false;
  std::shared_ptr<const engine::AudioClip> hitDrawingSound;
};

}  // namespace inkwall
